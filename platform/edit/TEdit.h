#pragma once

#include "TControl.h"

class EditView;

// A single-line edit field with a sunken border, on a QLineEdit.
//
// Writing the text it already holds does nothing; writing another raises OnChange once, before
// SetText returns. OnChange follows every change of the text, the user's and the program's.
// OnKeyDown sees each key pressed in the field, with its Windows virtual-key code, before the
// field acts on it; a handler that sets the code to 0 or takes the focus away ends the key there.
// OnKeyPress sees each typed character (printable ones, Backspace, Enter and Escape) and may
// replace it; an input method's committed characters pass it one by one. Tab and Shift+Tab move
// the focus in TabOrder and never reach either hook.
//
// MaxLength (0: no limit) binds the user's edits on every path, never the program's writes; an
// edit that would not fit is refused whole. The height follows the font.
class TEdit : public TControl {
public:
    explicit TEdit(QWidget* parent);

    std::string Text() const;
    void SetText(const std::string& text);

    bool Focused() const;
    void SetFocus();

    int MaxLength() const;
    void SetMaxLength(int maxLength);

    // On (the default), the selection shows only while the field has the focus; off, it stays,
    // highlighted, when the focus moves on.
    bool HideSelection() const;
    void SetHideSelection(bool hideSelection);

    TColor Color() const { return color_; }
    void SetColor(TColor color);
    const TFont& Font() const { return font_; }
    void SetFont(const TFont& font);

    // The field's place among the TEdits on the same parent for Tab; equal places keep the order
    // of creation. A new field comes after those already there.
    int TabOrder() const { return tabOrder_; }
    void SetTabOrder(int tabOrder);

    // Positions count characters from the left; with nothing selected, SelStart is the caret.
    int SelStart() const;
    int SelLength() const;
    void SetSelStart(int selStart);
    void SetSelLength(int selLength);
    void SelectAll();

    void SetBounds(int left, int top, int width, int height) override;

    TNotifyEvent OnChange;
    TKeyPressEvent OnKeyPress;
    TKeyEvent OnKeyDown;

private:
    EditView& View() const;
    void ApplyColours();
    void ArrangeTabOrder();
    int AutoHeight() const;

    TColor color_ = clWhite;
    TFont font_;
    int tabOrder_ = 0;
};
