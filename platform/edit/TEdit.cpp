#include "TEdit.h"

#include "AnsiText.h"
#include "Dispatch.h"
#include "EditFrame.h"
#include "EditView.h"
#include "Graphics.h"

#include <QFontMetrics>
#include <algorithm>
#include <vector>

namespace {

// Text height plus the sunken edge and two pixels' margin, above and below: 13 + 8 = 21 for the
// layout's font.
constexpr int kHeightAroundText = 2 * (kSunkenEdgeWidth + 2);

std::vector<TEdit*> EditsOn(const QWidget& parent) {
    std::vector<TEdit*> edits;
    for (QObject* child : parent.children()) {
        if (auto* widget = qobject_cast<QWidget*>(child)) {
            if (auto* edit = dynamic_cast<TEdit*>(TControl::FromWidget(widget))) {
                edits.push_back(edit);
            }
        }
    }
    return edits;
}

} // namespace

TEdit::TEdit(QWidget* parent) : TControl(parent, new EditView) {
    EditView& view = View();
    view.keyDown = [this](WORD& key, TShiftState shift) {
        if (OnKeyDown) {
            Dispatch([&] { OnKeyDown(this, key, shift); });
        }
    };
    view.keyPress = [this](char& key) {
        if (OnKeyPress) {
            Dispatch([&] { OnKeyPress(this, key); });
        }
    };
    view.changed = [this] {
        if (OnChange) {
            Dispatch([this] { OnChange(this); });
        }
    };
    if (parent != nullptr) {
        tabOrder_ = static_cast<int>(EditsOn(*parent).size()) - 1;
    }
    SetFont(font_);
    ApplyColours();
    view.show();
}

// The cast holds because the constructor hands TControl an EditView and nothing else.
EditView& TEdit::View() const {
    return *static_cast<EditView*>(Widget());
}

std::string TEdit::Text() const {
    return ToAnsiText(View().text());
}

void TEdit::SetText(const std::string& text) {
    const QString next = FromAnsiText(text);
    // QLineEdit::setText resets the caret and the undo history even for the same text.
    if (View().text() == next) {
        return;
    }
    View().Limit().WriteByProgram(next);
}

bool TEdit::Focused() const {
    return View().hasFocus();
}

void TEdit::SetFocus() {
    View().setFocus(Qt::OtherFocusReason);
}

int TEdit::MaxLength() const {
    return View().Limit().MaxLength();
}

void TEdit::SetMaxLength(int maxLength) {
    View().Limit().SetMaxLength(maxLength);
}

bool TEdit::HideSelection() const {
    return View().HideSelection();
}

void TEdit::SetHideSelection(bool hideSelection) {
    View().SetHideSelection(hideSelection);
}

void TEdit::SetColor(TColor color) {
    color_ = color;
    ApplyColours();
}

void TEdit::SetFont(const TFont& font) {
    font_ = font;
    View().setFont(ToQFont(font_));
    ApplyColours();
    // A new font can change the height, so the field is laid out again with its place and width
    // kept.
    TControl::SetBounds(Left(), Top(), Width(), AutoHeight());
}

void TEdit::ApplyColours() {
    View().SetColours(ToQColor(color_), ToQColor(font_.Color));
}

void TEdit::SetTabOrder(int tabOrder) {
    tabOrder_ = tabOrder;
    ArrangeTabOrder();
}

void TEdit::ArrangeTabOrder() {
    const QWidget* parent = Widget()->parentWidget();
    if (parent == nullptr) {
        return;
    }
    std::vector<TEdit*> edits = EditsOn(*parent);
    // A stable sort keeps equal places in child order: A, B and C at 0, 1 and 2 become A, C, B
    // once C is set to 0, and the loop links A to C, then C to B.
    std::stable_sort(edits.begin(), edits.end(),
                     [](const TEdit* a, const TEdit* b) { return a->TabOrder() < b->TabOrder(); });
    for (std::size_t i = 1; i < edits.size(); ++i) {
        QWidget::setTabOrder(edits[i - 1]->Widget(), edits[i]->Widget());
    }
}

int TEdit::SelStart() const {
    const EditView& view = View();
    // QLineEdit gives -1 as the selection's start when nothing is selected.
    return view.hasSelectedText() ? view.selectionStart() : view.cursorPosition();
}

int TEdit::SelLength() const {
    return View().selectionLength();
}

void TEdit::SetSelStart(int selStart) {
    // Moving the caret drops the selection, so a caller sets the start first and the length after
    // it.
    View().setCursorPosition(std::clamp(selStart, 0, static_cast<int>(View().text().size())));
}

void TEdit::SetSelLength(int selLength) {
    const int start = SelStart();
    const int room = static_cast<int>(View().text().size()) - start;
    // In a text of 10 characters with the start at 7, a length of 5 becomes 3; a negative one
    // becomes 0.
    View().setSelection(start, std::clamp(selLength, 0, room));
}

void TEdit::SelectAll() {
    View().selectAll();
}

void TEdit::SetBounds(int left, int top, int width, int) {
    TControl::SetBounds(left, top, width, AutoHeight());
}

int TEdit::AutoHeight() const {
    return QFontMetrics(View().font()).height() + kHeightAroundText;
}
