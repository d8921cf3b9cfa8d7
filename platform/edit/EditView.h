#pragma once

#include "EditLengthValidator.h"
#include "EditUndo.h"
#include "PasteSource.h"
#include "Types.h"

#include <QImage>
#include <QLineEdit>
#include <functional>

// The line edit behind a TEdit. It turns Qt's key and input-method events into the key-down and
// character hooks of an edit control under Windows, keeps a selection across focus changes when
// asked to, and draws the classic sunken edge. Only the focused field draws a caret, and no
// field takes a drop.
//
// A key press first goes to keyDown with its virtual-key code. If the hook sets the code to 0,
// or takes the focus from the field (hides or minimizes its window, focuses another control),
// the press ends there; any other code it leaves changes nothing. Otherwise each character the key
// types goes to keyPress, and the field inserts the character the hook leaves: Backspace (8)
// deletes as Backspace does, and the null character inserts nothing. Keys that type nothing act as
// QLineEdit makes them act, without the text they carry: an Alt or Meta chord inserts nothing.
//
// An input method's commit is typed the same way: each committed character goes to keyPress, and
// the characters the hook leaves are committed in one piece (a Backspace or null character left
// by the hook is left out: a commit inserts, it does not delete).
class EditView final : public QLineEdit {
public:
    EditView();

    std::function<void(WORD& key, TShiftState shift)> keyDown;
    std::function<void(char& key)> keyPress;
    // After every change of the text, the user's and the program's, once the length limit and
    // undo have taken it in.
    std::function<void()> changed;

    EditLengthValidator& Limit() { return *limit_; }

    bool HideSelection() const { return hideSelection_; }
    void SetHideSelection(bool hideSelection);

    void SetColours(const QColor& background, const QColor& text);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    QPaintDevice* redirected(QPoint* offset) const override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool PassKeyDown(const QKeyEvent& event);
    void ActOnCommandKey(QKeyEvent& event);
    char PassKeyPress(char32_t character);
    void Type(char character);
    void UpdatePalette();
    void PaintField(QPaintEvent* event);
    void OnTextChanged(const QString& text);

    // Paste, undo and redo keys; true when the key was one of them.
    bool TakeEditCommand(const QKeyEvent& event);
    void PasteFrom(SelectionSource source);
    void InsertPasted(const QString& text);

    EditLengthValidator* limit_;
    EditUndo* undo_;
    QColor background_;
    QColor text_;
    bool hideSelection_ = true;
    bool hadFocus_ = false;
    // Where the field paints while it paints through a deep picture (DeepPicture.h).
    QImage* deepPicture_ = nullptr;
};
