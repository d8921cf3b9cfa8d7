/*
 * Wraps xcb for the rest of the X11 code: replies free themselves, atoms are cached by name, and a
 * second connection can be opened beside Qt's. A request that fails shows as a null reply, or in
 * the atom cache as XCB_ATOM_NONE.
 */
#include "X11Connection.h"

#include <QGuiApplication>
#include <algorithm>

xcb_connection_t* QtX11Connection() {
    auto* application = qGuiApp;
    auto* x11 = application != nullptr
                    ? application->nativeInterface<QNativeInterface::QX11Application>()
                    : nullptr;
    return x11 != nullptr ? x11->connection() : nullptr;
}

void X11Atoms::Prefetch(std::initializer_list<std::string_view> names) {
    // Every request is sent before the first reply is awaited; sending and waiting in one loop
    // would cost a round trip for each name.
    std::vector<std::pair<std::string_view, xcb_intern_atom_cookie_t>> asked;
    for (std::string_view name : names) {
        asked.emplace_back(name, xcb_intern_atom(connection_, onlyIfExists_,
                                                 static_cast<uint16_t>(name.size()), name.data()));
    }
    for (const auto& [name, cookie] : asked) {
        const X11Reply<xcb_intern_atom_reply_t> reply(
            xcb_intern_atom_reply(connection_, cookie, nullptr));
        known_.emplace_back(name, reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE});
    }
}

xcb_atom_t X11Atoms::operator()(std::string_view name) {
    const auto found = std::find_if(known_.begin(), known_.end(),
                                    [name](const auto& known) { return known.first == name; });
    if (found != known_.end()) {
        return found->second;
    }
    // Prefetch appends one entry for the one name, so the last entry is the answer.
    Prefetch({name});
    return known_.back().second;
}

X11Reply<xcb_get_property_reply_t> GetX11Property(xcb_connection_t* connection, xcb_window_t window,
                                                  xcb_atom_t property, bool remove,
                                                  uint32_t longs) {
    // With longs at 0 the reply carries no data, but still the type and, in bytes_after, the whole
    // size.
    return X11Reply<xcb_get_property_reply_t>(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, remove ? 1 : 0, window, property,
                                                XCB_GET_PROPERTY_TYPE_ANY, 0, longs),
                               nullptr));
}

// screenNumber_ is declared before connection_, so its default 0 is set before xcb_connect writes
// the real number; the other order would lose it. xcb_connect returns an object even on failure,
// for Broken() to ask.
X11OwnConnection::X11OwnConnection() : connection_(xcb_connect(nullptr, &screenNumber_)) {
    if (Broken()) {
        return;
    }
    auto screens = xcb_setup_roots_iterator(xcb_get_setup(connection_));
    // With two screens and number 1, one step leaves rem at 1 on the second screen; with a single
    // screen it leaves 0, and Screen() stays null.
    for (int i = 0; i < screenNumber_ && screens.rem != 0; ++i) {
        xcb_screen_next(&screens);
    }
    screen_ = screens.rem != 0 ? screens.data : nullptr;
}

X11OwnConnection::~X11OwnConnection() {
    xcb_disconnect(connection_);
}
