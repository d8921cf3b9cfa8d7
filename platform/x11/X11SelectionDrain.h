#pragma once

#include <QObject>
#include <vector>
#include <xcb/xcb.h>

// What a selection transfer given up on (too late, too long) still has coming from the owner.
enum class SelectionLeftover { kNothing, kAnswer, kPieces };

// Keeps the windows of transfers given up on, to take the owner's late answer or the rest of its
// pieces and drop them unread, so that the owner, which may serve nobody else meanwhile, ends its
// transfer. After kDrainMs a window goes anyway.
class X11SelectionDrain final : public QObject {
public:
    static constexpr int kDrainMs = 10000;

    X11SelectionDrain(xcb_connection_t* connection, xcb_atom_t property, xcb_atom_t incr,
                      QObject* parent);
    ~X11SelectionDrain() override;
    X11SelectionDrain(const X11SelectionDrain&) = delete;
    X11SelectionDrain& operator=(const X11SelectionDrain&) = delete;

    // Takes the window of a finished transfer; one with nothing left goes at once.
    void Take(xcb_window_t window, SelectionLeftover leftover);
    bool Holds(xcb_window_t window) const;

    // Events for a window it holds.
    void OnSelectionNotify(const xcb_selection_notify_event_t& event);
    void OnPropertyNotify(const xcb_property_notify_event_t& event);

private:
    void End(xcb_window_t window);

    xcb_connection_t* connection_;
    xcb_atom_t property_;
    xcb_atom_t incr_;
    std::vector<xcb_window_t> windows_;
};
