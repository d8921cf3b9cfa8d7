#pragma once

// The whole primary screen, taskbars and panels included, read afresh at each call.
class TScreen {
public:
    int Width() const;
    int Height() const;
};

extern TScreen* Screen;
