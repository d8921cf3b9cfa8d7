/*
 * Follows windows over one X connection: the constructor selects events on the root, WaitForMap
 * adds each newly created window and matches maps to a process, and Iconify waits for the unmap.
 * Both waits take events off the same queue, so what one passes over the other never sees.
 */
#include "MapWatch.h"

#include "XEventWait.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <stdexcept>

namespace quorvel::bench {
namespace {

// Windows come and go while we look at them: a request on one that is gone is no fault.
int IgnoreXError(Display*, XErrorEvent*) {
    return 0;
}

} // namespace

MapWatch::MapWatch(const std::string& display) : display_(XOpenDisplay(display.c_str())) {
    if (display_ == nullptr) {
        throw std::runtime_error("cannot open the X display " + display);
    }
    // Xlib's default handler ends the process on an error such as BadWindow. The replacement
    // applies to the whole process, not just this connection.
    XSetErrorHandler(IgnoreXError);
    XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
    // The round trip makes sure the server has taken the selection before a program is started.
    XSync(display_, False);
}

MapWatch::~MapWatch() {
    XCloseDisplay(display_);
}

pid_t MapWatch::WindowPid(Window window) {
    static const Atom netWmPid = XInternAtom(display_, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    pid_t pid = -1;
    if (XGetWindowProperty(display_, window, netWmPid, 0, 1, False, XA_CARDINAL, &type, &format,
                           &items, &after, &data) == Success &&
        data != nullptr) {
        if (format == 32 && items == 1) {
            // Xlib delivers format 32 items as longs, 8 bytes each on 64-bit Linux, so the value
            // is read as unsigned long.
            pid = static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data));
        }
        XFree(data);
    }
    return pid;
}

std::optional<MapWatch::Mapped> MapWatch::WaitForMap(pid_t pid, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    XEvent event;
    while (xevents::NextEvent(display_, deadline, event)) {
        // Taken before WindowPid's round trip to the server, which would otherwise count towards
        // the map time.
        const auto at = std::chrono::steady_clock::now();
        if (event.type == CreateNotify) {
            // A window manager maps its frame, not the program's window, on the root: follow
            // the window itself.
            XSelectInput(display_, event.xcreatewindow.window, StructureNotifyMask);
        } else if (event.type == MapNotify && WindowPid(event.xmap.window) == pid) {
            return Mapped{event.xmap.window, at};
        }
    }
    return std::nullopt;
}

bool MapWatch::Iconify(Window window, std::chrono::milliseconds limit) {
    // This only sends a request to the window manager; the UnmapNotify below shows that it was
    // carried out.
    XIconifyWindow(display_, window, DefaultScreen(display_));
    XFlush(display_);
    const auto deadline = std::chrono::steady_clock::now() + limit;
    XEvent event;
    while (xevents::NextEvent(display_, deadline, event)) {
        if (event.type == UnmapNotify && event.xunmap.window == window) {
            return true;
        }
    }
    return false;
}

} // namespace quorvel::bench
