#pragma once

#include <QObject>
#include <QString>
#include <functional>

// Reads the text of the clipboard or of the primary selection for a paste, without ever waiting
// on its owner. On X11 the selection is asked for on a connection of our own and answered through
// the event loop, so a slow or silent owner never stops painting, keys or signals: whatever has
// not arrived after kSelectionWaitMs gives nothing. A selection longer than kMaxPasteBytes is
// refused unread. Elsewhere, and for a selection this program owns, QClipboard's text is used at
// once.
enum class SelectionSource { Clipboard, Primary };

inline constexpr int kSelectionWaitMs = 1000;

// Calls `done` once with the text, empty when there is none, it was refused or came too late;
// never if `context` is destroyed first. `done` may run before ReadSelectionText returns. Reads
// of a selection while it is on its way get what it brings; a read of the other selection
// meanwhile gives nothing at once.
void ReadSelectionText(SelectionSource source, QObject* context,
                       std::function<void(const QString&)> done);

// Whether the selection has an owner that may offer text, without asking the owner.
bool SelectionMayHaveText(SelectionSource source);
