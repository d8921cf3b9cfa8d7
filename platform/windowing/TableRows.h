#pragma once

#include "GenericWindowSystem.h"

#include <QObject>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <string_view>

// The row types of the backend table: one row per windowing system, and one row for what the
// operating system adds to the start. Each backend folder (x11/, wayland/, unix/, win/) gives its
// rows; platform/backends/ holds the table the build compiles in. Every step has a default that
// does nothing, so a row names only the steps its system has, and a caller never asks whether a
// step is there.

// One windowing system, a row of the table. The row left at its defaults is the row of a platform
// no backend gives (offscreen, say): it runs no plugin, names no display, and gives the generic
// window system.
struct WindowingRow {
    // Qt's platform plugin for it, as QT_QPA_PLATFORM names it ("xcb", "wayland"); asked for when
    // the user names no platform.
    const char* qtPlatform = "";
    // Whether a plugin of this name runs on this windowing system ("wayland-egl" on Wayland).
    bool (*runsPlugin)(std::string_view plugin) = [](std::string_view) { return false; };
    // Whether the environment names a display of this windowing system (DISPLAY, WAYLAND_DISPLAY).
    bool (*displayNamed)() = [] { return false; };
    // Before Qt: why the plugin cannot show the window on the display the environment names, as
    // one line for the user, or empty when it can.
    std::string (*startProblem)(std::string_view programName, std::string_view plugin) =
        [](std::string_view, std::string_view) { return std::string(); };
    // Before Qt: the session bus address that dbus-launch recorded on the display for this user;
    // empty when there is none.
    std::string (*recordedSessionBus)() = [] { return std::string(); };
    // Once Qt runs on the plugin: the window system the component layer is to use.
    std::unique_ptr<WindowSystem> (*create)() = []() -> std::unique_ptr<WindowSystem> {
        return std::make_unique<GenericWindowSystem>();
    };
};

// What the operating system adds to the start, whatever the windowing system.
struct SystemRow {
    // First thing in the process: until the event loop can close the window, a close signal
    // (SIGTERM, SIGHUP, SIGINT) ends the process at once with status 0, and a write to a pipe
    // whose reader has gone fails instead of ending the program.
    void (*firstSteps)() = [] {};
    // Next, before Qt: makes room for what the program needs of the system (raises a limit) and
    // says why it cannot run when there is none, as one line for the user, or empty.
    std::string (*startProblem)(std::string_view programName) = [](std::string_view) {
        return std::string();
    };
    // Makes the allocator serve every thread from one arena. Before any thread starts.
    void (*shareOneMallocArena)() = [] {};
    // Begins reading the user's font configuration on a thread of its own, as Qt's first font
    // would read it; no thread and an empty future where the system keeps none.
    std::future<void> (*beginFontConfiguration)() = [] { return std::future<void>(); };
    // Whether the desktop's name makes Qt load a theme plugin that starts a toolkit of its own
    // (GTK under GNOME, XFCE, MATE, Cinnamon). Windows has one theme, the system's own, and only
    // through it do the menus follow the user's colours and fonts (high contrast included).
    bool desktopNamesThemePlugins = false;
    // Turns the close signals into a call on the user-interface thread for as long as the object
    // lives, so that log-off, shutdown and Ctrl+C take the ordinary close path; no object where
    // the system ends the event loop itself.
    std::unique_ptr<QObject> (*closeOnSignals)(std::function<void()> close) =
        [](std::function<void()>) { return std::unique_ptr<QObject>(); };
};
