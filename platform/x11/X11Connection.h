#pragma once

#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>
#include <xcb/xcb.h>

// What every part of the X11 backend shares: the connection Qt runs on, connections of our own,
// replies and atoms.

// The X connection that Qt's xcb platform runs on; null on any other platform.
xcb_connection_t* QtX11Connection();

struct FreeX11Reply {
    void operator()(void* reply) const { std::free(reply); }
};

// A reply or an event from the X server, freed with it.
template <typename T> using X11Reply = std::unique_ptr<T, FreeX11Reply>;

// The atoms of one connection by name, each asked of the server once. Missing ones are created,
// or, where only an atom that exists can name what is looked for, read as XCB_ATOM_NONE.
class X11Atoms {
public:
    enum class Missing { kCreate, kNone };

    explicit X11Atoms(xcb_connection_t* connection, Missing missing = Missing::kCreate)
        : connection_(connection), onlyIfExists_(missing == Missing::kNone ? 1 : 0) {}

    // Asks for all of these in one round trip.
    void Prefetch(std::initializer_list<std::string_view> names);
    xcb_atom_t operator()(std::string_view name);

private:
    xcb_connection_t* connection_;
    uint8_t onlyIfExists_;
    std::vector<std::pair<std::string, xcb_atom_t>> known_;
};

// Up to `longs` 32-bit units of a window's property, of any type, deleted after the read when
// `remove` is set and all of it was read. Null when the server gives no answer.
X11Reply<xcb_get_property_reply_t> GetX11Property(xcb_connection_t* connection, xcb_window_t window,
                                                  xcb_atom_t property, bool remove, uint32_t longs);

// A connection of the program's own to the display that DISPLAY names, and that display's screen.
class X11OwnConnection {
public:
    X11OwnConnection();
    ~X11OwnConnection();
    X11OwnConnection(const X11OwnConnection&) = delete;
    X11OwnConnection& operator=(const X11OwnConnection&) = delete;

    // Whether the display could not be opened, or the connection has broken since.
    bool Broken() const { return xcb_connection_has_error(connection_) != 0; }
    xcb_connection_t* Connection() const { return connection_; }
    int ScreenNumber() const { return screenNumber_; }
    // Null when the connection is broken or the display has no such screen.
    const xcb_screen_t* Screen() const { return screen_; }

private:
    int screenNumber_ = 0;
    xcb_connection_t* connection_;
    const xcb_screen_t* screen_ = nullptr;
};
