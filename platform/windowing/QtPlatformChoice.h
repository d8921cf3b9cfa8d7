#pragma once

#include <string_view>

// Which platform Qt is going to run on, decided before the QApplication exists.

// Qt on Wayland cannot place a top-level window; XWayland can. When an X display is named and the
// user names no platform, Qt is asked for xcb.
void PreferXcbUnderX11();

// Whether Qt is going to run on an X display, from QT_QPA_PLATFORM (empty when unset) and whether a
// Wayland display is named; DISPLAY has already chosen xcb when it is set.
bool QtWillRunOnX11(std::string_view qpaPlatform, bool waylandDisplayNamed);
