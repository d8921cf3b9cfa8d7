#pragma once

#include <string_view>

struct xcb_connection_t;

// The X connection that Qt's xcb platform runs on; null on any other platform.
xcb_connection_t* X11Connection();

// The atom of that name on the connection, created when missing.
unsigned int X11Atom(xcb_connection_t* connection, std::string_view name);
