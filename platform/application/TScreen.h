#pragma once

#include <QPoint>

// The whole primary screen, taskbars and panels included, read afresh at each call.
class TScreen {
public:
    int Width() const;
    int Height() const;
};

// The layer's screen coordinates, a form's Left and Top, start at the primary monitor's top-left,
// as they do where the primary monitor is always the desktop's origin. Qt's start at the top-left
// of the whole virtual desktop, which may lie on another monitor. The origin is read afresh at
// each call, so it follows a change of the primary monitor.
QPoint DesktopOrigin();

extern TScreen* Screen;
