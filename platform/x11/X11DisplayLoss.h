#pragma once

struct xcb_connection_t;

// Ends the process with status 0, and without a word, once the X connection has broken: on X11
// that is how a session ends (log-off, the server stopped, the window's client killed). Qt's xcb
// plugin would print a warning and then call exit(1) from inside the event loop, or, in Qt 6.11,
// leave the event loop with the connection's error as its status; its warning is the first
// the program hears of it, so Qt's message handler is wrapped, and every message first looks at
// the connection; an exit handler and the end of the event loop do the same, for an end without
// the warning. Needs the application object. One instance at a time.
class X11DisplayLoss {
public:
    explicit X11DisplayLoss(xcb_connection_t* connection);
    ~X11DisplayLoss();
    X11DisplayLoss(const X11DisplayLoss&) = delete;
    X11DisplayLoss& operator=(const X11DisplayLoss&) = delete;
};
