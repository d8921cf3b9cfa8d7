#include "EditUndo.h"

#include "EditCaret.h"
#include "EditLengthValidator.h"

#include <QLineEdit>
#include <QTimer>
#include <algorithm>

namespace {

// One edit of a single-line text: `removed` characters at `start` replaced by `inserted` ones.
struct Change {
    qsizetype start;
    qsizetype removed;
    qsizetype inserted;
};

// The change that turns `before` into `after`. Where repeated characters leave its place open
// (an "a" typed beside an "a"), the caret, which ends an insertion and starts a deletion, decides.
Change ChangeBetween(QStringView before, QStringView after, qsizetype caret) {
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype prefix = 0;
    while (prefix < shorter && before[prefix] == after[prefix]) {
        ++prefix;
    }
    qsizetype suffix = 0;
    while (suffix < shorter - prefix &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix]) {
        ++suffix;
    }
    Change change{prefix, before.size() - prefix - suffix, after.size() - prefix - suffix};
    if (change.removed == 0 && change.inserted > 0) {
        const qsizetype start = caret - change.inserted;
        if (start >= 0 && start < prefix &&
            after.sliced(start + change.inserted) == before.sliced(start)) {
            change.start = start;
        }
    } else if (change.inserted == 0 && change.removed > 0) {
        if (caret >= 0 && caret < prefix &&
            before.sliced(caret + change.removed) == after.sliced(caret)) {
            change.start = caret;
        }
    }
    return change;
}

} // namespace

EditUndo::EditUndo(QLineEdit& edit, EditLengthValidator& limit)
    : QObject(&edit), edit_(edit), limit_(limit), current_(edit.text()) {
    // textEdited comes just before the textChanged of the same user edit.
    connect(&edit, &QLineEdit::textEdited, this, [this] { userEdit_ = true; });
}

void EditUndo::OnTextChanged(const QString& text) {
    const QString before = current_;
    current_ = text;
    if (restoring_) {
        return;
    }
    if (userEdit_) {
        userEdit_ = false;
        RecordUserEdit(before, text);
        ScheduleHistoryDrop();
        return;
    }
    // A text written by the program: the edits before it cannot be undone.
    undoText_.reset();
    undone_ = false;
    run_ = Run::None;
}

void EditUndo::RecordUserEdit(const QString& before, const QString& after) {
    const Change change = ChangeBetween(before, after, edit_.cursorPosition());
    const bool continuesInsertion = run_ == Run::Inserting && change.removed == 0 &&
                                    change.inserted > 0 && change.start == runAt_;
    const bool continuesDeletion =
        run_ == Run::Deleting && change.inserted == 0 && change.removed > 0 &&
        (change.start + change.removed == runAt_ || change.start == runAt_);
    if (!continuesInsertion && !continuesDeletion) {
        undoText_ = before;
    }
    undone_ = false;
    if (change.inserted > 0) {
        run_ = Run::Inserting;
        runAt_ = change.start + change.inserted;
    } else {
        run_ = Run::Deleting;
        runAt_ = change.start;
    }
}

void EditUndo::Undo() {
    if (!undoText_) {
        return;
    }
    const QString restored = *undoText_;
    const QString replaced = current_;
    restoring_ = true;
    limit_.WriteByProgram(restored);
    restoring_ = false;
    undoText_ = replaced;
    undone_ = !undone_;
    run_ = Run::None;
    // The characters that came back are selected; where only characters went, the caret stands.
    const Change change = ChangeBetween(replaced, restored, -1);
    if (change.inserted > 0) {
        edit_.setSelection(static_cast<int>(change.start), static_cast<int>(change.inserted));
    } else {
        edit_.setCursorPosition(static_cast<int>(change.start));
    }
}

void EditUndo::Redo() {
    if (CanRedo()) {
        Undo();
    }
}

void EditUndo::Separate() {
    run_ = Run::None;
}

void EditUndo::ScheduleHistoryDrop() {
    // Not inside the edit: the line edit is still finishing it.
    if (!dropScheduled_) {
        dropScheduled_ = true;
        QTimer::singleShot(0, this, &EditUndo::DropLineEditHistory);
    }
}

void EditUndo::DropLineEditHistory() {
    dropScheduled_ = false;
    if (!edit_.isUndoAvailable() && !edit_.isRedoAvailable()) {
        return;
    }
    // setText of the text the field holds changes nothing and raises nothing, but empties the
    // history and moves the caret: put caret and selection back.
    const EditCaret caret(edit_);
    edit_.setText(edit_.text());
    caret.RestoreTo(edit_);
}
