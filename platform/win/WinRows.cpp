#include "WinRows.h"

#include "WinWindowSystem.h"

// Windows always has its desktop: there is no display to look for before Qt starts, and no
// session bus recorded anywhere.
WindowingRow WinRow() {
    return {
        .qtPlatform = "windows",
        .runsPlugin = [](std::string_view plugin) { return plugin == "windows"; },
        .displayNamed = [] { return true; },
        .create = []() -> std::unique_ptr<WindowSystem> {
            return std::make_unique<WinWindowSystem>();
        },
    };
}

// No signals or broken pipes to settle first, nothing to raise, one process heap, and fonts and
// colours from the system: log-off and shutdown reach Qt as window messages, which end its event
// loop. Every step is the default one.
SystemRow WinSystemRow() {
    return {};
}
