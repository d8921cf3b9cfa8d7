#include "WinBackend.h"

#include "WinWindowSystem.h"

// Windows always has its desktop: there is no display to look for before Qt starts, and no
// session bus recorded anywhere.
WindowingBackend WinBackend() {
    return {
        .qtPlatform = "windows",
        .runsPlugin = [](std::string_view plugin) { return plugin == "windows"; },
        .displayNamed = [] { return true; },
        .startProblem = [](std::string_view, std::string_view) { return std::string(); },
        .recordedSessionBus = nullptr,
        .create = []() -> std::unique_ptr<WindowSystem> {
            return std::make_unique<WinWindowSystem>();
        },
    };
}

// No signals or broken pipes to settle first, one process heap, and fonts and colours from the
// system: log-off and shutdown reach Qt as window messages, which end its event loop.
SystemBackend WinSystem() {
    return {
        .firstSteps = [] {},
        .startProblem = nullptr,
        .shareOneMallocArena = nullptr,
        .readFontConfiguration = nullptr,
        .desktopNamesThemePlugins = false,
        .closeOnSignals = [](std::function<void()>) -> std::unique_ptr<QObject> { return nullptr; },
    };
}
