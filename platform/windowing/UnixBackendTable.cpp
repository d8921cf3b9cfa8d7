#include "Backends.h"
#include "UnixSystem.h"
#include "WaylandBackend.h"
#include "X11Backend.h"

#include <array>

// X11 first: Qt on Wayland cannot place a top-level window, XWayland can.
const BackendTable& Backends() {
    static const std::array rows{X11Backend(), WaylandBackend()};
    static const BackendTable table{UnixSystem(), rows};
    return table;
}
