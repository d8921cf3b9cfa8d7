#pragma once

#include "WindowSystem.h"

#include <QObject>
#include <QString>
#include <functional>

// Reads the text of the clipboard or of the primary selection for a paste, without ever waiting
// on its owner: another program's selection through the window system, bounded by
// kMaxPasteBytes; one this program owns from Qt's clipboard at once.

// Calls `done` once with the text, empty when there is none, it was refused or came too late;
// never if `context` is destroyed first. `done` may run before ReadPasteText returns.
void ReadPasteText(SelectionSource source, QObject* context,
                   std::function<void(const QString&)> done);

// Whether the selection has an owner that may offer text, without asking the owner.
bool PasteMayHaveText(SelectionSource source);
