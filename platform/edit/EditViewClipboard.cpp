// The parts of EditView that paste, undo and show the context menu.
#include "EditContextMenu.h"
#include "EditView.h"
#include "PasteBound.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>

bool EditView::TakeEditCommand(const QKeyEvent& event) {
    if (event.matches(QKeySequence::Paste)) {
        PasteFrom(SelectionSource::Clipboard);
    } else if (event.matches(QKeySequence::Undo)) {
        undo_->Undo();
    } else if (event.matches(QKeySequence::Redo)) {
        undo_->Redo();
    } else {
        return false;
    }
    return true;
}

void EditView::PasteFrom(SelectionSource source) {
    if (isReadOnly()) {
        return;
    }
    ReadPasteText(source, this, [this](const QString& text) { InsertPasted(text); });
}

void EditView::InsertPasted(const QString& text) {
    // Nothing to paste leaves the selection; too much is refused, not cut. The field holds
    // 8-bit text, one unit a character.
    if (text.isEmpty() || !PasteFits(text, this->text().size() - selectionLength())) {
        return;
    }
    undo_->Separate();
    insert(text);
    undo_->Separate();
}

void EditView::contextMenuEvent(QContextMenuEvent* event) {
    EditMenuCommands commands;
    commands.canUndo = undo_->CanUndo();
    commands.canRedo = undo_->CanRedo();
    commands.canPaste = !isReadOnly() && PasteMayHaveText(SelectionSource::Clipboard);
    commands.undo = [this] { undo_->Undo(); };
    commands.redo = [this] { undo_->Redo(); };
    commands.paste = [this] { PasteFrom(SelectionSource::Clipboard); };
    QMenu* menu = CreateEditContextMenu(*this, commands);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void EditView::mouseReleaseEvent(QMouseEvent* event) {
    // A middle click pastes the primary selection where its press put the caret.
    if (event->button() == Qt::MiddleButton && !isReadOnly() &&
        QGuiApplication::clipboard()->supportsSelection()) {
        deselect();
        PasteFrom(SelectionSource::Primary);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}
