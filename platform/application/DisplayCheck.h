#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Looked at before Qt starts, so that a program that cannot show its window ends with one clear
// line instead of Qt's abort (no display) or a crash in its painting (a screen it cannot draw on).

// Why the window cannot be shown, as one line for the user, or empty when it can. Connects to the
// X display when Qt is going to run on one; other platforms are left to Qt.
std::string DisplayStartProblem(std::string_view programName);

// Whether Qt is going to run on an X display, from QT_QPA_PLATFORM (empty when unset) and whether a
// Wayland display is named; DISPLAY has already chosen xcb when it is set.
bool RunsOnX11(std::string_view qpaPlatform, bool waylandDisplayNamed);

// Whether Qt's xcb backing store can paint in a visual of this depth and class
// (XCB_VISUAL_CLASS_*).
bool QtPaintsInVisual(uint8_t depth, uint8_t visualClass);
