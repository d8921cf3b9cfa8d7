#pragma once

#include <functional>
#include <string>
#include <vector>

namespace quorvel {

class FormModel;

// A window-less single-line field that edits as the real field does for the keyboard: a caret
// and a selection, typing through a character hook, Backspace, Delete, caret moves, pastes under
// the maximum length. What the real field does, event for event, this does on plain data, by rules
// of its own: it shares no code with the window, so that a fault in the window shows as a
// difference from it.
class FieldModel {
public:
    // The form makes its fields while it is still being built: a const reference to it would read
    // to GCC as a read of an object not yet made.
    FieldModel(FormModel& form, int maxLength, bool hideSelection)
        : form_(form), maxLength_(maxLength), hideSelection_(hideSelection) {}

    std::function<void()> OnChange;
    std::function<void(char&)> OnKeyPress;

    std::string Text() const { return text_; }
    // An unchanged text raises nothing; a changed one raises OnChange before SetText returns.
    void SetText(const std::string& text);
    bool Focused() const;

    int Caret() const { return caret_; }
    int SelStart() const { return selectionStart_; }
    int SelLength() const { return selectionEnd_ - selectionStart_; }
    std::string SelectedText() const;

    // The user's editing.
    void Type(char key);
    void Backspace();
    void Delete();
    void Paste(const std::string& text);
    void Left();
    void Right();
    void Home();
    void End();

    // Focus moves, as the form makes them.
    void PlaceCaret(int position);
    void SelectAll();
    void LoseFocusToSibling();

private:
    bool HasSelection() const { return selectionEnd_ > selectionStart_; }
    void Deselect() { selectionStart_ = selectionEnd_ = caret_; }
    // Replaces the selection with `insertion`, or removes [from, to) when nothing is selected.
    void Edit(int from, int to, const std::string& insertion);

    const FormModel& form_;
    const int maxLength_;
    const bool hideSelection_;
    std::string text_;
    int caret_ = 0;
    int selectionStart_ = 0;
    int selectionEnd_ = 0;
};

// The converter's three fields on a window-less form, bound as the window binds them: change
// handlers that keep the fields in step (through the plain conversions the fuzz tests hold the
// core to), keystroke filters, the focus and tab order, and an error list standing for the
// error box.
class FormModel {
public:
    FormModel();
    FormModel(const FormModel&) = delete;
    FormModel& operator=(const FormModel&) = delete;

    FieldModel Edit1; // decimal
    FieldModel Edit2; // hex
    FieldModel Edit3; // binary

    const FieldModel* FocusedField() const { return focused_; }
    FieldModel* FocusedField() { return focused_; }

    // The first activation focuses the decimal field; later ones give the focus back.
    void Activate();
    void Tab();
    void BackTab();
    void Click(FieldModel& field, int position);
    // The window hides without a focused field and comes back with the one it had.
    void Minimize();
    void Restore();
    bool Minimized() const { return minimized_; }

    // Messages of the errors that left a handler, in the order they were shown.
    const std::vector<std::string>& Errors() const { return errors_; }

private:
    void MoveFocus(int step);
    void DecimalChanged();
    void HexChanged();
    void BinaryChanged();

    FieldModel* focused_ = nullptr;
    FieldModel* focusBeforeMinimize_ = nullptr;
    bool everActivated_ = false;
    bool minimized_ = false;
    std::vector<std::string> errors_;
};

} // namespace quorvel
