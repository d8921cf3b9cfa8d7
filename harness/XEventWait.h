#pragma once

#include <X11/Xlib.h>
#include <chrono>

namespace quorvel::xevents {

// The next event of the display, or false when none came before the deadline.
bool NextEvent(Display* display, std::chrono::steady_clock::time_point deadline, XEvent& event);

} // namespace quorvel::xevents
