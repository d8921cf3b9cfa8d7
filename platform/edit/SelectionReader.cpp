#include "SelectionReader.h"

#include "XcbSelectionReader.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

using Done = std::function<void(const QString&)>;

QClipboard::Mode ModeOf(SelectionSource source) {
    return source == SelectionSource::Clipboard ? QClipboard::Clipboard : QClipboard::Selection;
}

bool OwnedHere(SelectionSource source) {
    const QClipboard& clipboard = *QGuiApplication::clipboard();
    return source == SelectionSource::Clipboard ? clipboard.ownsClipboard()
                                                : clipboard.ownsSelection();
}

} // namespace

void ReadSelectionText(SelectionSource source, QObject* context, Done done) {
    XcbSelectionReader* reader = OwnedHere(source) ? nullptr : XcbSelectionReader::Instance();
    if (reader == nullptr) {
        done(QGuiApplication::clipboard()->text(ModeOf(source)));
        return;
    }
    reader->Read(source, context, std::move(done));
}

bool SelectionMayHaveText(SelectionSource source) {
    XcbSelectionReader* reader = OwnedHere(source) ? nullptr : XcbSelectionReader::Instance();
    if (reader == nullptr) {
        return !QGuiApplication::clipboard()->text(ModeOf(source)).isEmpty();
    }
    return reader->HasOwner(source);
}
