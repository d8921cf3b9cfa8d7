#pragma once

#include <functional>

class QLineEdit;
class QMenu;

// What the context menu asks of the field beyond QLineEdit's own commands.
struct EditMenuCommands {
    bool canUndo = false;
    bool canRedo = false;
    bool canPaste = false;
    std::function<void()> undo;
    std::function<void()> redo;
    std::function<void()> paste;
};

// The field's context menu: the items of QLineEdit's own menu, in its words (Qt's catalogue
// translates them) and its order, but with no shortcut beside them: a field's key-down handler
// sees Ctrl before any shortcut does, so a shortcut shown there might never act. It is built here
// rather than taken from QLineEdit, whose menu reads the whole clipboard, waiting on its owner,
// just to enable Paste. The menu belongs to the caller.
QMenu* CreateEditContextMenu(QLineEdit& edit, const EditMenuCommands& commands);
