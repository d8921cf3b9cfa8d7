#include "XEventWait.h"

#include <X11/Xlib.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>

// Waits until a Qt program has handled the input sent to it so far, instead of sleeping and
// hoping: asks its window for the window manager's ping (_NET_WM_PING) twice, one after the
// other. The program answers from its event loop; Qt hands the input events that came with the
// first ping to the widgets before its loop turns again, so the second answer comes after them.
// Ends at once when the window is gone. Usage: quorvel_x_ping WINDOW [LIMIT_SECONDS]
// Status: 0 answered or gone, 1 no answer within the limit, 2 no display or a bad argument.

namespace {

bool windowGone = false;

int NoteError(Display*, XErrorEvent* error) {
    if (error->error_code == BadWindow) {
        windowGone = true;
    }
    return 0;
}

// True once the program answered or its window went away meanwhile.
bool Answered(Display* display, Window window, Atom protocols, Atom ping, long cookie,
              std::chrono::steady_clock::time_point deadline) {
    XEvent event;
    while (quorvel::xevents::NextEvent(display, deadline, event)) {
        if (event.type == DestroyNotify && event.xdestroywindow.window == window) {
            windowGone = true;
            return true;
        }
        if (event.type == ClientMessage && event.xclient.message_type == protocols &&
            static_cast<Atom>(event.xclient.data.l[0]) == ping &&
            event.xclient.data.l[3] == cookie) {
            return true;
        }
    }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: %s WINDOW [LIMIT_SECONDS]\n", argv[0]);
        return 2;
    }
    const Window window = std::strtoul(argv[1], nullptr, 0);
    const int limit = argc == 3 ? std::atoi(argv[2]) : 30;
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr || window == 0 || limit <= 0) {
        std::fprintf(stderr, "quorvel_x_ping: no display, or a bad argument\n");
        return 2;
    }
    XSetErrorHandler(NoteError);
    const Window root = DefaultRootWindow(display);
    // The answer goes to the root window, to those who listen for its own changes.
    XSelectInput(display, root, StructureNotifyMask);
    XSelectInput(display, window, StructureNotifyMask);
    const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom ping = XInternAtom(display, "_NET_WM_PING", False);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(limit);
    int status = 0;
    for (long round = 1; round <= 2 && status == 0 && !windowGone; ++round) {
        XEvent request{};
        request.xclient.type = ClientMessage;
        request.xclient.window = window;
        request.xclient.message_type = protocols;
        request.xclient.format = 32;
        request.xclient.data.l[0] = static_cast<long>(ping);
        request.xclient.data.l[1] = CurrentTime;
        request.xclient.data.l[2] = static_cast<long>(window);
        request.xclient.data.l[3] = round;
        XSendEvent(display, window, False, NoEventMask, &request);
        XSync(display, False);
        if (!windowGone && !Answered(display, window, protocols, ping, round, deadline)) {
            status = 1;
        }
    }
    XCloseDisplay(display);
    return status;
}
