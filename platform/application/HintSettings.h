#pragma once

#include "Types.h"

// The application's hint properties, with their values at start: tips on, the first after
// 500 ms, one that follows a showing tip after 50 ms, each shown for 2500 ms.
struct HintSettings {
    bool ShowHint = true;
    int HintPause = 500;
    int HintShortPause = 50;
    int HintHidePause = 2500;
    TColor HintColor = clInfoBk;
};
