#include "X11DisplayLoss.h"

#include <QCoreApplication>
#include <QtGlobal>
#include <atomic>
#include <cstdlib>
#include <xcb/xcb.h>

namespace {

std::atomic<xcb_connection_t*> watchedConnection{nullptr};
QtMessageHandler previousHandler = nullptr;
QMetaObject::Connection quitWatch;

// Nothing is left to show or to save; static destructors would run under a live QApplication.
void EndIfDisplayLost() {
    xcb_connection_t* connection = watchedConnection.load();
    if (connection != nullptr && xcb_connection_has_error(connection) != 0) {
        std::_Exit(0);
    }
}

void EndOnLostDisplay(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    EndIfDisplayLost();
    if (previousHandler != nullptr) {
        previousHandler(type, context, message);
    }
}

} // namespace

X11DisplayLoss::X11DisplayLoss(xcb_connection_t* connection) {
    watchedConnection = connection;
    previousHandler = qInstallMessageHandler(EndOnLostDisplay);
    // Qt 6.11 leaves the event loop instead, with the connection's error as its status.
    quitWatch = QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit,
                                 EndIfDisplayLost);
    // Should the warning be switched off by logging rules, Qt's exit(1) still ends here.
    static const bool endAtExitRegistered = std::atexit(EndIfDisplayLost) == 0;
    static_cast<void>(endAtExitRegistered);
}

X11DisplayLoss::~X11DisplayLoss() {
    QObject::disconnect(quitWatch);
    qInstallMessageHandler(previousHandler);
    previousHandler = nullptr;
    watchedConnection = nullptr;
}
