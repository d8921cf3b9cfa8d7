/*
 * Shows a one-line caption and turns a left click on it into OnClick. The control keeps the
 * caption, font and alignment, and each setter copies what painting needs into the view and asks
 * for a repaint. Changes that can alter the text's size or place then go through AdjustBounds,
 * which refits the box while AutoSize is on. Clicks run the other way, from the view's mouse
 * handlers through its clicked callback to Click.
 */
#include "TLabel.h"

#include "AnsiText.h"
#include "DeepPicture.h"
#include "Dispatch.h"
#include "Graphics.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <functional>

namespace {

Qt::Alignment ToQtAlignment(TAlignment alignment) {
    switch (alignment) {
    case TAlignment::taRightJustify:
        return Qt::AlignRight;
    case TAlignment::taCenter:
        return Qt::AlignHCenter;
    case TAlignment::taLeftJustify:
        break;
    }
    return Qt::AlignLeft;
}

// A QLabel only so that Qt reads it as the label of its buddy; it paints and sizes itself.
class LabelView final : public QLabel {
public:
    QString text;
    QColor textColour;
    bool transparent = false;
    std::optional<QColor> fill;
    Qt::Alignment alignment = Qt::AlignLeft;
    std::function<void()> clicked;

protected:
    void paintEvent(QPaintEvent*) override {
        PaintThroughDeepPicture(*this, [this](QPainter& painter) {
            if (!transparent) {
                painter.fillRect(rect(), fill.value_or(palette().color(QPalette::Window)));
            }
            painter.setPen(textColour);
            painter.drawText(rect(), alignment | Qt::AlignTop | Qt::TextSingleLine, text);
        });
    }

    // Qt hands the release to the widget that took the press (its implicit grab), so a release
    // over a later sibling still arrives here.
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton) {
            // An ignored mouse event goes on to the parent widget, so other buttons still reach
            // the surface.
            event->ignore();
            return;
        }
        pressed_ = true;
    }

    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton || !pressed_) {
            event->ignore();
            return;
        }
        pressed_ = false;
        // A release outside the box ends the press without a click.
        if (rect().contains(event->position().toPoint()) && clicked) {
            clicked();
        }
    }

private:
    bool pressed_ = false;
};

// The cast holds because the constructor gives TControl a LabelView; a different widget there
// would make every call through here undefined.
LabelView& View(const TLabel& label) {
    return *static_cast<LabelView*>(label.Widget());
}

} // namespace

TLabel::TLabel(QWidget* parent) : TControl(parent, new LabelView) {
    LabelView& view = View(*this);
    view.setFocusPolicy(Qt::NoFocus);
    view.clicked = [this] { Click(); };
    SetAccessibleRole(TAccessibleRole::arLabel);
    // Gives the view its text colour and first size, since its own colour starts out invalid.
    SetFont(font_);
    view.show();
}

void TLabel::SetCaption(const std::string& caption) {
    caption_ = caption;
    View(*this).text = FromAnsiText(caption_);
    View(*this).update();
    AdjustBounds();
}

void TLabel::SetFont(const TFont& font) {
    font_ = font;
    LabelView& view = View(*this);
    view.setFont(ToQFont(font_));
    view.textColour = ToQColor(font_.Color);
    view.update();
    AdjustBounds();
}

void TLabel::SetTransparent(bool transparent) {
    View(*this).transparent = transparent;
    View(*this).update();
}

// Shows only while the label is opaque. Once set, the colour replaces the surface's background for
// good, as nothing here empties fill again.
void TLabel::SetColor(TColor color) {
    View(*this).fill = ToQColor(color);
    View(*this).update();
}

void TLabel::SetAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    AdjustBounds();
}

void TLabel::SetAlignment(TAlignment alignment) {
    alignment_ = alignment;
    View(*this).alignment = ToQtAlignment(alignment);
    View(*this).update();
    AdjustBounds();
}

void TLabel::SetBounds(int left, int top, int width, int height) {
    // The new box must be in place first: AdjustBounds takes the edge to keep from it, and under
    // AutoSize replaces the width and height given here.
    TControl::SetBounds(left, top, width, height);
    AdjustBounds();
}

void TLabel::AdjustBounds() {
    if (!autoSize_) {
        return;
    }
    const LabelView& view = View(*this);
    const QFontMetrics metrics = view.fontMetrics();
    // An empty caption is measured as one space, so the label keeps a line's height.
    const QString measured = view.text.isEmpty() ? QStringLiteral(" ") : view.text;
    const int width = metrics.horizontalAdvance(measured);
    const int height = metrics.height();
    // Right-justified with left 10, width 100 and a text 60 wide, the new left is 10 + 100 - 60 =
    // 50, so the right edge stays at 110. Centred text keeps its left edge.
    const int left = alignment_ == TAlignment::taRightJustify ? Left() + Width() - width : Left();
    // Calls the base version, because the label's own SetBounds would call AdjustBounds again
    // without end.
    TControl::SetBounds(left, Top(), width, height);
}

void TLabel::Click() {
    if (OnClick) {
        Dispatch([this] { OnClick(this); });
    }
}

void TLabel::SetFocusControl(TControl* control) {
    // The buddy link is the only record of the focus control; null removes it.
    View(*this).setBuddy(control != nullptr ? control->Widget() : nullptr);
}

TControl* TLabel::FocusControl() const {
    return TControl::FromWidget(View(*this).buddy());
}

std::string TLabel::AccessibleName() const {
    std::string name = TControl::AccessibleName();
    if (name.empty()) {
        name = caption_.empty() ? Hint : caption_;
    }
    return name;
}
