#pragma once

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

// What the test clipboard owners share: a window of their own on the display, and owning a
// selection with it.
namespace selection_owner {

struct Client {
    xcb_connection_t* connection;
    xcb_window_t window;
};

// An input-only window on the default screen; ends the tool, named in the message, without a
// display.
inline Client Connect(const char* tool) {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection) != 0) {
        std::fprintf(stderr, "%s: no X display\n", tool);
        std::exit(1);
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_window_t window = xcb_generate_id(connection);
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    return {connection, window};
}

inline xcb_atom_t Intern(xcb_connection_t* connection, const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name),
        nullptr);
    const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

// True once the server says the window owns the selection.
inline bool Own(const Client& client, xcb_atom_t selection) {
    xcb_set_selection_owner(client.connection, client.window, selection, XCB_CURRENT_TIME);
    xcb_get_selection_owner_reply_t* owner = xcb_get_selection_owner_reply(
        client.connection, xcb_get_selection_owner(client.connection, selection), nullptr);
    const bool owned = owner != nullptr && owner->owner == client.window;
    std::free(owner);
    return owned;
}

// Tells the requestor that its answer is in the property, or with XCB_NONE that there is none.
inline void Notify(xcb_connection_t* connection, const xcb_selection_request_event_t& request,
                   xcb_atom_t property) {
    xcb_selection_notify_event_t notify{};
    notify.response_type = XCB_SELECTION_NOTIFY;
    notify.time = request.time;
    notify.requestor = request.requestor;
    notify.selection = request.selection;
    notify.target = request.target;
    notify.property = property;
    xcb_send_event(connection, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&notify));
}

} // namespace selection_owner
