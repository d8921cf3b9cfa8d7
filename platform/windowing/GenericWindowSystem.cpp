/*
 * Answers the window system interface with Qt alone: requests about the window manager do nothing,
 * and selection text comes from QClipboard.
 */
#include "GenericWindowSystem.h"

#include <QClipboard>
#include <QGuiApplication>

QString ClipboardText(SelectionSource source) {
    return QGuiApplication::clipboard()->text(
        source == SelectionSource::Clipboard ? QClipboard::Clipboard : QClipboard::Selection);
}

void GenericWindowSystem::KeepToMinimizeAndClose(QWindow&) {}

std::unique_ptr<WindowWatch> GenericWindowSystem::Watch(QWindow&, WindowEvents) {
    return nullptr;
}

// The context goes unused: done runs before the call returns, so there is no later moment to
// guard.
void GenericWindowSystem::ReadSelection(SelectionSource source, qsizetype, QObject*,
                                        SelectionDone done) {
    done(ClipboardText(source));
}

bool GenericWindowSystem::SelectionMayHaveText(SelectionSource source) {
    return !ClipboardText(source).isEmpty();
}
