#pragma once

struct xcb_connection_t;

// Ends the process with status 0, and without a word, once the X connection has broken: on X11
// that is how a session ends (log-off, the server stopped, the window's client killed). Qt's xcb
// plugin would print a warning and call exit(1) from inside the event loop; its warning is the
// first the program hears of it, so Qt's message handler is wrapped, and every message first looks
// at the connection; an exit handler does the same, for the exit without the warning. One instance
// at a time.
class X11DisplayLoss {
public:
    explicit X11DisplayLoss(xcb_connection_t* connection);
    ~X11DisplayLoss();
    X11DisplayLoss(const X11DisplayLoss&) = delete;
    X11DisplayLoss& operator=(const X11DisplayLoss&) = delete;
};
