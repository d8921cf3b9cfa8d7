#include "EditView.h"

#include "AnsiText.h"
#include "DeepPicture.h"
#include "EditCaret.h"
#include "EditFrame.h"
#include "EditKeys.h"

#include <QApplication>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QList>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>
#include <limits>

namespace {

// What the fields ask of the style besides its own look.
// - QLineEdit shows its caret beside a selection whenever the style asks for a caret over selected
//   text, focused or not, so a field that keeps its selection after the focus has moved on would
//   keep a caret too. Only the focused field has one.
// - The panel is one plain rectangle of the field's colour: the sunken edge covers the two outer
//   rings, where the style would round the corners, so the pixels are the same and cost less.
class FieldStyle final : public QProxyStyle {
public:
    FieldStyle() : QProxyStyle(QApplication::style()->name()) { setParent(qApp); }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_BlinkCursorWhenTextSelected && widget != nullptr && !widget->hasFocus()) {
            return 0;
        }
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element == PE_PanelLineEdit) {
            painter->fillRect(option->rect, option->palette.brush(QPalette::Base));
            return;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
};

// One for all fields: each instance builds a style of its own, a millisecond at start-up.
QStyle* TheFieldStyle() {
    static QPointer<FieldStyle> style;
    if (style.isNull()) {
        style = new FieldStyle;
    }
    return style;
}

bool TypesEnterOrEscape(const QKeyEvent& event) {
    const std::u32string typed = TypedCharacters(event);
    return typed == U"\r" || typed == U"\x1b";
}

} // namespace

EditView::EditView()
    : limit_(new EditLengthValidator(*this)), undo_(new EditUndo(*this, *limit_)),
      background_(palette().color(QPalette::Base)), text_(palette().color(QPalette::Text)) {
    // The one limit on user edits is the length validator's; QLineEdit's own would cut a long
    // paste to 32767 characters, and a cut number is another number.
    setMaxLength(std::numeric_limits<int>::max());
    setFrame(false);
    setTextMargins(kSunkenEdgeWidth, kSunkenEdgeWidth, kSunkenEdgeWidth, kSunkenEdgeWidth);
    setStyle(TheFieldStyle());
    // The panel and the edge cover every pixel: the skin below need not be painted first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The platform's edit control takes no drops. QLineEdit turns drops on for itself and would
    // take any text past the filters and the limit; Qt hands drag events only to a widget that
    // accepts drops, so the source is told the drop was ignored.
    setAcceptDrops(false);
    UpdatePalette();
    connect(this, &QLineEdit::textChanged, this, &EditView::OnTextChanged);
}

// One slot, so the order cannot follow the order of connection: the limit takes the new text as
// the "before" of the next edit and undo records the change before the change hook runs, whose
// nested edits must see both in place.
void EditView::OnTextChanged(const QString& text) {
    limit_->OnTextChanged(text);
    undo_->OnTextChanged(text);
    if (changed) {
        changed();
    }
}

void EditView::SetHideSelection(bool hideSelection) {
    hideSelection_ = hideSelection;
    UpdatePalette();
}

void EditView::SetColours(const QColor& background, const QColor& text) {
    background_ = background;
    text_ = text;
    UpdatePalette();
}

void EditView::UpdatePalette() {
    QPalette colours = QApplication::palette(this);
    colours.setColor(QPalette::Base, background_);
    colours.setColor(QPalette::Text, text_);
    // Qt keeps the selection while the window is inactive; a field that hides its selection
    // without the focus then draws it as plain text.
    if (hideSelection_) {
        colours.setColor(QPalette::Inactive, QPalette::Highlight, background_);
        colours.setColor(QPalette::Inactive, QPalette::HighlightedText, text_);
    }
    setPalette(colours);
}

bool EditView::event(QEvent* event) {
    // No shortcut may take Enter or Escape: the field types them.
    if (event->type() == QEvent::ShortcutOverride &&
        TypesEnterOrEscape(*static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    // QLineEdit deselects an unfocused line edit when its window is activated again; a field that
    // shows its selection without the focus keeps it.
    if (event->type() == QEvent::WindowActivate && !hideSelection_) {
        return QWidget::event(event);
    }
    return QLineEdit::event(event);
}

void EditView::keyPressEvent(QKeyEvent* event) {
    if (!PassKeyDown(*event) || TakeEditCommand(*event)) {
        event->accept();
        return;
    }
    const std::u32string typed = TypedCharacters(*event);
    if (typed.empty()) {
        ActOnCommandKey(*event);
        return;
    }
    for (const char32_t character : typed) {
        Type(PassKeyPress(character));
    }
    event->accept();
}

// A key that types nothing here reaches the line edit without its text, so that it may move the
// caret or delete but never inserts past the character hook.
void EditView::ActOnCommandKey(QKeyEvent& event) {
    QKeyEvent command = WithoutText(event);
    QLineEdit::keyPressEvent(&command);
    event.setAccepted(command.isAccepted());
}

bool EditView::PassKeyDown(const QKeyEvent& event) {
    WORD key = VirtualKeyOf(event);
    if (key == 0) {
        return true;
    }
    keyDown(key, ShiftStateOf(event));
    return key != 0 && hasFocus() && isVisible() && !window()->isMinimized();
}

char EditView::PassKeyPress(char32_t character) {
    char key = ToAnsiChar(character);
    keyPress(key);
    return key;
}

void EditView::Type(char character) {
    switch (character) {
    case '\0':
        return;
    case '\b':
        backspace();
        return;
    default:
        insert(QString(QChar(static_cast<unsigned char>(character))));
    }
}

void EditView::inputMethodEvent(QInputMethodEvent* event) {
    if (event->commitString().isEmpty()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    QString commit;
    for (const uint character : event->commitString().toUcs4()) {
        const char key = PassKeyPress(character);
        if (key != '\0' && key != '\b') {
            commit += QChar(static_cast<unsigned char>(key));
        }
    }
    QInputMethodEvent typed(event->preeditString(), event->attributes());
    typed.setCommitString(commit, event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&typed);
    event->setAccepted(typed.isAccepted());
}

void EditView::focusInEvent(QFocusEvent* event) {
    const bool firstFocus = !hadFocus_;
    hadFocus_ = true;
    QLineEdit::focusInEvent(event);
    // Qt selects all on Tab only when nothing is selected; a kept selection must give way too.
    // The first activation of the window counts as entering the field; a later one returns to
    // the selection as it was.
    switch (event->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
        selectAll();
        break;
    case Qt::ActiveWindowFocusReason:
        if (firstFocus) {
            selectAll();
        }
        break;
    default:
        break;
    }
}

void EditView::focusOutEvent(QFocusEvent* event) {
    if (hideSelection_ || !hasSelectedText()) {
        QLineEdit::focusOutEvent(event);
        return;
    }
    // QLineEdit deselects when the focus moves to another control; put the selection back, with
    // the caret at the end where it was.
    const EditCaret caret(*this);
    QLineEdit::focusOutEvent(event);
    caret.RestoreTo(*this);
}

void EditView::paintEvent(QPaintEvent* event) {
    if (NeedsDeepPicture(*this)) {
        // QLineEdit paints with a painter of its own, which redirected() sends to the picture.
        QImage picture = DeepPictureFor(*this);
        deepPicture_ = &picture;
        PaintField(event);
        deepPicture_ = nullptr;
        QPainter(this).drawImage(0, 0, picture);
        return;
    }
    PaintField(event);
}

void EditView::PaintField(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    PaintSunkenEdge(painter, rect());
}

QPaintDevice* EditView::redirected(QPoint* offset) const {
    if (deepPicture_ == nullptr) {
        return QLineEdit::redirected(offset);
    }
    if (offset != nullptr) {
        *offset = QPoint();
    }
    return deepPicture_;
}
