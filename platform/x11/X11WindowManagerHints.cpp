/*
 * Corrects properties that Qt has written on its native windows. Two functions act once per call;
 * the event filter acts again each time Qt may have rewritten a title. Each leaves a window
 * without a platform window alone, since winId() would create one, and flushes after writing,
 * because xcb otherwise holds requests in its buffer.
 */
#include "X11WindowManagerHints.h"

#include "X11Connection.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <array>
#include <cstdint>

namespace {

// The Motif window manager hints: flags, functions, decorations, input mode, status.
constexpr uint32_t kMwmHintsFunctions = 1U << 0;
constexpr uint32_t kMwmHintsDecorations = 1U << 1;
// Bit 0 of the functions field stays unused: in Motif it turns the list into the functions to take
// away.
constexpr uint32_t kMwmFunctionMinimize = 1U << 3;
constexpr uint32_t kMwmFunctionClose = 1U << 5;

// ICCCM 4.1.2.4: WM_HINTS is flags, input, initial state, and six more.
constexpr uint32_t kWmHintsLongs = 9;
constexpr uint32_t kWmHintsStateHint = 1U << 1;
constexpr uint32_t kNormalState = 1;
constexpr uint32_t kIconicState = 3;

} // namespace

void KeepToMinimizeAndClose(xcb_connection_t* connection, X11Atoms& atoms, const QWindow& window) {
    if (window.handle() == nullptr) {
        return;
    }
    // Flags 1 | 2 = 3 make both fields count: functions 8 | 32 = 40, and decorations 0 for no
    // frame.
    const std::array<uint32_t, 5> hints = {kMwmHintsFunctions | kMwmHintsDecorations,
                                           kMwmFunctionMinimize | kMwmFunctionClose, 0, 0, 0};
    const xcb_atom_t motifHints = atoms("_MOTIF_WM_HINTS");
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE,
                        static_cast<xcb_window_t>(window.winId()), motifHints, motifHints, 32,
                        hints.size(), hints.data());
    xcb_delete_property(connection, static_cast<xcb_window_t>(window.winId()),
                        atoms("_NET_WM_WINDOW_TYPE"));
    xcb_flush(connection);
}

void AdoptAsNormal(xcb_connection_t* connection, const QWindow& window) {
    if (window.handle() == nullptr) {
        return;
    }
    const auto id = static_cast<xcb_window_t>(window.winId());
    // The read leaves the property in place, so every early return below keeps Qt's hints as they
    // were.
    const auto reply = GetX11Property(connection, id, XCB_ATOM_WM_HINTS, false, kWmHintsLongs);
    // At format 32 value_len counts 32-bit units, and hints[2] needs three of them.
    if (!reply || reply->type != XCB_ATOM_WM_HINTS || reply->format != 32 || reply->value_len < 3) {
        return;
    }
    auto* hints = static_cast<uint32_t*>(xcb_get_property_value(reply.get()));
    // The state field has a meaning only when its flag is set.
    if ((hints[0] & kWmHintsStateHint) == 0 || hints[2] != kIconicState) {
        return;
    }
    hints[2] = kNormalState;
    // Writes back as many units as were read, since a replace with fewer would cut off the fields
    // after the state.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS,
                        32, reply->value_len, hints);
    xcb_flush(connection);
}

// The application object must exist before this filter and outlive it, as both ends use it
// unchecked. A filter on it sees the events of all objects in its thread, so windows need no
// registration.
EmptyTitleNameFilter::EmptyTitleNameFilter(xcb_connection_t* connection, X11Atoms& atoms)
    : connection_(connection), atoms_(atoms) {
    QCoreApplication::instance()->installEventFilter(this);
}

EmptyTitleNameFilter::~EmptyTitleNameFilter() {
    QCoreApplication::instance()->removeEventFilter(this);
}

// Qt writes the name when it creates the native window, which the show event follows before the
// window is mapped, and on every change of the title, before the change event.
bool EmptyTitleNameFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show || event->type() == QEvent::WindowTitleChange) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget != nullptr && widget->isWindow() && widget->windowTitle().isEmpty()) {
            ClearNetWmName(widget->windowHandle());
        }
    }
    return QObject::eventFilter(watched, event);
}

void EmptyTitleNameFilter::ClearNetWmName(const QWindow* window) {
    if (window == nullptr || window->handle() == nullptr) {
        return;
    }
    // Zero units leave the property present but empty. If it were deleted, window managers would
    // fall back to WM_NAME.
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE,
                        static_cast<xcb_window_t>(window->winId()), atoms_("_NET_WM_NAME"),
                        atoms_("UTF8_STRING"), 8, 0, nullptr);
    xcb_flush(connection_);
}
