#pragma once

#include <string>
#include <string_view>

// Looked at before Qt starts on Wayland, so that a program that cannot show its window there ends
// with one clear line instead of Qt's abort ("no Qt platform plugin could be initialized").

// Whether the environment names a Wayland display: WAYLAND_DISPLAY, or a connection handed down
// in WAYLAND_SOCKET.
bool WaylandDisplayNamed();

// Why Qt's platform plugin of this name ("wayland", "wayland-egl") cannot show the window on the
// Wayland display the environment names, as one line for the user, or empty when it can: nothing
// answers at the display's socket, or Qt has no such plugin.
std::string WaylandStartProblem(std::string_view programName, std::string_view plugin);
