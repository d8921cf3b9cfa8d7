/*
 * Records a line edit's selection and caret, then rebuilds both with setSelection, where the sign
 * of the length decides the caret's end.
 */
#include "EditCaret.h"

#include <QLineEdit>

EditCaret::EditCaret(const QLineEdit& edit)
    : start_(edit.selectionStart()), length_(edit.selectionLength()),
      caret_(edit.cursorPosition()) {}

void EditCaret::RestoreTo(QLineEdit& edit) const {
    if (length_ == 0) {
        edit.setCursorPosition(caret_);
    } else if (caret_ == start_) {
        // Start 2 and length 3 become setSelection(5, -3), which selects backwards and leaves the
        // caret at 2.
        edit.setSelection(start_ + length_, -length_);
    } else {
        edit.setSelection(start_, length_);
    }
}
