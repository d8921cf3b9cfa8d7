/*
 * Builds a line edit's context menu, wiring each item either to the edit itself or to a command
 * from the caller. What is enabled is worked out once, during the call, so a menu kept for later
 * would show an outdated state.
 */
#include "EditContextMenu.h"

#include <QAction>
#include <QIcon>
#include <QLineEdit>
#include <QMenu>

namespace {

QAction* AddItem(QMenu& menu, const QString& text, const char* name, const QString& icon,
                 bool enabled, const std::function<void()>& command) {
    QAction* action = menu.addAction(text);
    action->setObjectName(QLatin1String(name));
    action->setEnabled(enabled);
    const QIcon themed = QIcon::fromTheme(icon);
    // A theme without this icon leaves the item with its text alone.
    if (!themed.isNull()) {
        action->setIcon(themed);
    }
    // The connection keeps its own copy of the command, so the caller's EditMenuCommands need not
    // outlive the call. An enabled item needs a non-empty function, since calling an empty one
    // throws.
    QObject::connect(action, &QAction::triggered, &menu, command);
    return action;
}

} // namespace

QMenu* CreateEditContextMenu(QLineEdit& edit, const EditMenuCommands& commands) {
    // As a child of the edit, the menu cannot outlive it, which keeps the edit references captured
    // below valid.
    auto* menu = new QMenu(&edit);
    menu->setObjectName(QStringLiteral("qt_edit_menu"));
    // A read-only field gets only Copy and Select All.
    const bool editable = !edit.isReadOnly();
    const bool selected = edit.hasSelectedText();
    if (editable) {
        AddItem(*menu, QLineEdit::tr("&Undo"), "edit-undo", QStringLiteral("edit-undo"),
                commands.canUndo, commands.undo);
        AddItem(*menu, QLineEdit::tr("&Redo"), "edit-redo", QStringLiteral("edit-redo"),
                commands.canRedo, commands.redo);
        menu->addSeparator();
        AddItem(*menu, QLineEdit::tr("Cu&t"), "edit-cut", QStringLiteral("edit-cut"), selected,
                [&edit] { edit.cut(); });
    }
    AddItem(*menu, QLineEdit::tr("&Copy"), "edit-copy", QStringLiteral("edit-copy"), selected,
            [&edit] { edit.copy(); });
    if (editable) {
        AddItem(*menu, QLineEdit::tr("&Paste"), "edit-paste", QStringLiteral("edit-paste"),
                commands.canPaste, commands.paste);
        AddItem(*menu, QLineEdit::tr("Delete"), "edit-delete", QStringLiteral("edit-delete"),
                selected, [&edit] { edit.del(); });
    }
    menu->addSeparator();
    const bool allSelected = edit.selectionLength() == edit.text().size();
    AddItem(*menu, QLineEdit::tr("Select All"), "select-all", QStringLiteral("edit-select-all"),
            !edit.text().isEmpty() && !allSelected, [&edit] { edit.selectAll(); });
    return menu;
}
