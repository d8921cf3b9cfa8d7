#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Looked at before Qt starts on an X display, so that a program that cannot show its window ends
// with one clear line instead of Qt's abort (no display) or a crash in its painting (a screen it
// cannot draw on).

// Why the window cannot be shown on the X display, as one line for the user, or empty when it can.
std::string X11StartProblem(std::string_view programName);

// Whether Qt's xcb backing store can paint in a visual of this depth and class
// (XCB_VISUAL_CLASS_*).
bool QtPaintsInVisual(uint8_t depth, uint8_t visualClass);
