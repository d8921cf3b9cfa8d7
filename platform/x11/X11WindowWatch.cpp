/*
 * Turns raw X events about one window into the two WindowEvents callbacks. The native filter only
 * recognises events and queues the work; the callbacks run later from the event loop, so they may
 * do things that would be unsafe in the middle of Qt's event dispatch. The destroyed_ flag is set
 * at once and governs what follows.
 */
#include "X11WindowWatch.h"

#include "X11Connection.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QWindow>

namespace {

// ICCCM 4.1.3.1
constexpr uint32_t kIconicState = 3;

} // namespace

// The window id is read once: if Qt recreates the native window, this watch does not follow it.
X11WindowWatch::X11WindowWatch(xcb_connection_t* connection, X11Atoms& atoms, const QWindow& window,
                               WindowEvents events)
    : connection_(connection), events_(std::move(events)),
      window_(static_cast<xcb_window_t>(window.winId())), wmStateAtom_(atoms("WM_STATE")) {
    QCoreApplication::instance()->installNativeEventFilter(this);
}

X11WindowWatch::~X11WindowWatch() {
    // The application may be gone before the watch is.
    if (QCoreApplication::instance() != nullptr) {
        QCoreApplication::instance()->removeNativeEventFilter(this);
    }
}

bool X11WindowWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t") {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks events sent by another client: 0x80 | 28 still has to match
    // PropertyNotify, 28. Type 0 is an error.
    switch (event->response_type & ~0x80) {
    case 0: {
        // Qt keeps talking to the window it believes it owns until the form goes; the server's
        // answers about that window once it is gone are expected, not worth a warning.
        const auto* error = static_cast<const xcb_generic_error_t*>(message);
        return destroyed_ && error->error_code == XCB_WINDOW && error->resource_id == window_;
    }
    case XCB_DESTROY_NOTIFY:
        if (reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window == window_ &&
            !destroyed_) {
            destroyed_ = true;
            const auto reportDestroyed = [this] { events_.destroyed(); };
            // Queued on this object, so the call is dropped if the watch is deleted first.
            QMetaObject::invokeMethod(this, reportDestroyed, Qt::QueuedConnection);
        }
        return false;
    case XCB_PROPERTY_NOTIFY: {
        const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        // A deleted WM_STATE is passed over, as it leaves no state to read.
        if (notify->window == window_ && notify->atom == wmStateAtom_ &&
            notify->state == XCB_PROPERTY_NEW_VALUE) {
            const auto report = [this] { ReportWmState(); };
            QMetaObject::invokeMethod(this, report, Qt::QueuedConnection);
        }
        return false;
    }
    default:
        return false;
    }
}

void X11WindowWatch::ReportWmState() {
    // The window may have been destroyed after this report was queued.
    if (destroyed_) {
        return;
    }
    // Reads the state as it is now, not as it was at the event, so two quick changes can report
    // the last state twice.
    const X11Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, window_, wmStateAtom_, wmStateAtom_, 0, 2),
        nullptr));
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4) {
        return;
    }
    const auto state = *static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    // Only 3 counts as iconic; normal (1) and withdrawn (0) both give false.
    events_.managerStateChanged(state == kIconicState);
}
