#include "EditLengthValidator.h"

#include "AnsiText.h"
#include "EditLimit.h"

EditLengthValidator::EditLengthValidator(QLineEdit& edit)
    : QValidator(&edit), edit_(edit), accepted_(edit.text()) {
    edit.setValidator(this);
}

void EditLengthValidator::OnTextChanged(const QString& text) {
    accepted_ = text;
    programWrite_ = false;
}

void EditLengthValidator::WriteByProgram(const QString& text) {
    programWrite_ = true;
    edit_.setText(text);
    programWrite_ = false;
}

QValidator::State EditLengthValidator::validate(QString& input, int& pos) const {
    // Undo writes as the program does (EditUndo): it puts back a text that the field held since
    // the program's last write, which may be longer than the limit, and must never be refused.
    if (programWrite_) {
        return Acceptable;
    }
    const std::string after = ToAnsiText(input);
    if (!UserEditAllowed(ToAnsiText(accepted_), after, maxLength_)) {
        return Invalid;
    }
    // The field holds 8-bit text: a character from outside Latin-1 is shown as the '?' that the
    // program reads, so what the user sees is what is converted.
    const QString held = FromAnsiText(after);
    if (held != input) {
        pos = static_cast<int>(ToAnsiText(QStringView(input).left(pos)).size());
        input = held;
    }
    return Acceptable;
}
