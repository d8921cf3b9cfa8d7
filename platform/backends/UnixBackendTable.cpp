#include "BackendTable.h"
#include "UnixSystemRow.h"
#include "WaylandRow.h"
#include "X11Row.h"

#include <array>

// X11 first: Qt on Wayland cannot place a top-level window, XWayland can.
const BackendTable& CompiledInTable() {
    static const std::array rows{X11Row(), WaylandRow()};
    static const BackendTable table{UnixSystemRow(), rows};
    return table;
}
