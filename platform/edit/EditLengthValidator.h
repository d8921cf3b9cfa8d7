#pragma once

#include <QLineEdit>
#include <QString>
#include <QValidator>

// Holds the user's edits of a line edit to a maximum length, by UserEditAllowed (0: no limit).
// Every user edit (typing, paste, drop, cut, input method) ends in the line control's
// validation, which rolls a refused edit back whole. Text that the program writes is never
// refused: once the validator refuses text that the control keeps anyway, the control stops
// rolling back later edits.
class EditLengthValidator final : public QValidator {
public:
    // Installs itself on the line edit, which owns it.
    explicit EditLengthValidator(QLineEdit& edit);

    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int maxLength) { maxLength_ = maxLength; }

    // setText as the program, or as Undo: the limit does not bind it.
    void WriteByProgram(const QString& text);

    // The field's text changed: it is the "before" of the next edit. Called first of all that
    // watch the text, so a change handler's nested edits see the text in place.
    void OnTextChanged(const QString& text);

    State validate(QString& input, int& pos) const override;

private:
    QLineEdit& edit_;
    QString accepted_; // the text as the last change left it: the "before" of the next edit
    int maxLength_ = 0;
    bool programWrite_ = false;
};
