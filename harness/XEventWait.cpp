/*
 * Bounds the wait for an X event with poll, because XNextEvent alone blocks without limit.
 */
#include "XEventWait.h"

#include <poll.h>

namespace quorvel::xevents {

bool NextEvent(Display* display, std::chrono::steady_clock::time_point deadline, XEvent& event) {
    // An event already pending is returned even past the deadline; a wake-up without a whole event
    // polls again.
    while (XPending(display) == 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            return false;
        }
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, static_cast<int>(left.count()));
    }
    XNextEvent(display, &event);
    return true;
}

} // namespace quorvel::xevents
