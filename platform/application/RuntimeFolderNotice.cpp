/*
 * Filters one Qt warning out of the process-wide message handler and passes the rest to the
 * handler it replaced, kept in handlerBefore.
 */
#include "RuntimeFolderNotice.h"

#include <QString>
#include <QtGlobal>

namespace {

QtMessageHandler handlerBefore = nullptr;

void WithoutRuntimeFolderNotice(QtMsgType type, const QMessageLogContext& context,
                                const QString& message) {
    if (IsRuntimeFolderNotice(type, message)) {
        return;
    }
    // Qt hands back its default handler where none was installed before.
    handlerBefore(type, context, message);
}

} // namespace

void LeaveOutRuntimeFolderNotice() {
    // A second installation would make handlerBefore this very handler, which would then call
    // itself without end.
    static const bool installed = [] {
        handlerBefore = qInstallMessageHandler(WithoutRuntimeFolderNotice);
        return true;
    }();
    static_cast<void>(installed);
}

bool IsRuntimeFolderNotice(QtMsgType type, const QString& message) {
    return type == QtWarningMsg &&
           message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set,"));
}
