#pragma once

#include <QObject>
#include <QString>
#include <optional>

class EditLengthValidator;
class QLineEdit;

// One level of undo, as an edit control under Windows keeps it: Undo puts back the text as it
// was before the last edit, and a second Undo takes that back again. A run of typing at one
// place, or of deleting, is one edit; a paste is one of its own. A text that the program writes
// leaves nothing to undo. So what it keeps is at most one text beside the field's own, however
// long the field is edited: QLineEdit's own history, which grows with every edit, is emptied
// after each one.
class EditUndo final : public QObject {
public:
    // Watches the line edit, which owns it; undoes through the validator, as the program writes.
    EditUndo(QLineEdit& edit, EditLengthValidator& limit);

    bool CanUndo() const { return undoText_.has_value(); }
    // The last change was an Undo, which a Redo (or a second Undo) takes back.
    bool CanRedo() const { return CanUndo() && undone_; }

    void Undo();
    void Redo();

    // The next edit is an undo step of its own, which no later edit joins.
    void Separate();

    // The field's text changed: a user edit is recorded, a program write leaves nothing to undo.
    void OnTextChanged(const QString& text);

private:
    enum class Run { None, Inserting, Deleting };

    void RecordUserEdit(const QString& before, const QString& after);
    void ScheduleHistoryDrop();
    void DropLineEditHistory();

    QLineEdit& edit_;
    EditLengthValidator& limit_;
    QString current_;
    std::optional<QString> undoText_;
    bool undone_ = false;
    bool userEdit_ = false;
    bool restoring_ = false;
    bool dropScheduled_ = false;
    Run run_ = Run::None;
    qsizetype runAt_ = 0; // where the run's next insertion goes, or its deletions end
};
