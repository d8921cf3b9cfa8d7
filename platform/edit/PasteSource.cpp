#include "PasteSource.h"

#include "GenericWindowSystem.h"
#include "PasteBound.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

bool OwnedHere(SelectionSource source) {
    const QClipboard& clipboard = *QGuiApplication::clipboard();
    return source == SelectionSource::Clipboard ? clipboard.ownsClipboard()
                                                : clipboard.ownsSelection();
}

} // namespace

void ReadPasteText(SelectionSource source, QObject* context,
                   std::function<void(const QString&)> done) {
    if (OwnedHere(source)) {
        done(ClipboardText(source));
        return;
    }
    Windowing().ReadSelection(source, kMaxPasteBytes, context, std::move(done));
}

bool PasteMayHaveText(SelectionSource source) {
    if (OwnedHere(source)) {
        return !ClipboardText(source).isEmpty();
    }
    return Windowing().SelectionMayHaveText(source);
}
