/*
 * Sees abandoned selection transfers through to their end without fetching their data. A window
 * that still has something coming stays in windows_ until End destroys it, after a refusal, the
 * last piece, a missing reply or the timer, whichever comes first. Deleting the property tells the
 * owner to go on, but also takes the type and size away, so the handlers read those first and
 * delete after.
 */
#include "X11SelectionDrain.h"

#include "X11Connection.h"

#include <QTimer>
#include <algorithm>

X11SelectionDrain::X11SelectionDrain(xcb_connection_t* connection, xcb_atom_t property,
                                     xcb_atom_t incr, QObject* parent)
    : QObject(parent), connection_(connection), property_(property), incr_(incr) {}

X11SelectionDrain::~X11SelectionDrain() = default;

void X11SelectionDrain::Take(xcb_window_t window, SelectionLeftover leftover) {
    if (leftover == SelectionLeftover::kNothing) {
        xcb_destroy_window(connection_, window);
        xcb_flush(connection_);
        return;
    }
    windows_.push_back(window);
    // The timer is not cancelled when the window goes earlier; End then finds nothing and returns.
    QTimer::singleShot(kDrainMs, this, [this, window] { End(window); });
    if (leftover == SelectionLeftover::kPieces) {
        // Taking the piece (or the announcement) away asks for the next one.
        xcb_delete_property(connection_, window, property_);
        xcb_flush(connection_);
    }
}

bool X11SelectionDrain::Holds(xcb_window_t window) const {
    return std::find(windows_.begin(), windows_.end(), window) != windows_.end();
}

void X11SelectionDrain::OnSelectionNotify(const xcb_selection_notify_event_t& event) {
    // The owner refused, so no data will follow.
    if (event.property == XCB_NONE) {
        End(event.requestor);
        return;
    }
    const X11Reply<xcb_get_property_reply_t> head =
        GetX11Property(connection_, event.requestor, property_, false, 0);
    xcb_delete_property(connection_, event.requestor, property_);
    xcb_flush(connection_);
    if (!head || head->type != incr_) {
        End(event.requestor);
    }
}

void X11SelectionDrain::OnPropertyNotify(const xcb_property_notify_event_t& event) {
    // The deletions made here raise this event too, with another state, and must not count as
    // pieces.
    if (event.atom != property_ || event.state != XCB_PROPERTY_NEW_VALUE) {
        return;
    }
    // The size alone, never the data; an empty piece ends the transfer.
    const X11Reply<xcb_get_property_reply_t> head =
        GetX11Property(connection_, event.window, property_, false, 0);
    if (!head) {
        End(event.window);
        return;
    }
    if (head->type == XCB_ATOM_NONE) {
        return; // the notice of a piece taken already
    }
    xcb_delete_property(connection_, event.window, property_);
    xcb_flush(connection_);
    // With 0 units asked for, bytes_after is the full size: 4096 means that more is to come, 0 is
    // the closing empty piece.
    if (head->bytes_after == 0) {
        End(event.window);
    }
}

void X11SelectionDrain::End(xcb_window_t window) {
    const auto found = std::find(windows_.begin(), windows_.end(), window);
    if (found == windows_.end()) {
        return;
    }
    windows_.erase(found);
    xcb_destroy_window(connection_, window);
    xcb_flush(connection_);
}
