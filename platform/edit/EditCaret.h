#pragma once

class QLineEdit;

// A line edit's caret and selection, kept across a call that moves them (a focus-out deselects,
// a setText puts the caret at the end) and put back as they were: the caret at the same end of
// the same selection.
class EditCaret {
public:
    explicit EditCaret(const QLineEdit& edit);
    void RestoreTo(QLineEdit& edit) const;

private:
    int start_;
    int length_;
    int caret_;
};
