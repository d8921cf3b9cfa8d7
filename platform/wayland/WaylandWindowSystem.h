#pragma once

#include "GenericWindowSystem.h"

// The window system under Qt's Wayland platforms: the generic one, except that only the compositor
// knows where a window is on the screen (the positions Qt gives top-level windows are its own),
// and that the run ends before Qt's teardown: once a tip has been shown, Qt 6.4's Wayland client
// now and then waits forever for its event threads as the QApplication goes, after the window
// has gone from the screen. The compositor cleans up after the closed connection.
class WaylandWindowSystem final : public GenericWindowSystem {
public:
    bool KnowsWindowPositions() const override { return false; }
    bool EndsBeforeQtTearsDown() const override { return true; }
};
