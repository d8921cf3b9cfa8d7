#pragma once

#include "WindowSystem.h"

#include <QObject>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

// The build's table of what the program can run on: one row per windowing system, in the order
// of preference where the user names no Qt platform, and the steps the operating system adds.
// Each backend folder gives its row; the build compiles in the table of the system it targets.

// One windowing system, a row of the table.
struct WindowingBackend {
    // Qt's platform plugin for it, as QT_QPA_PLATFORM names it ("xcb", "wayland"); asked for when
    // the user names no platform.
    const char* qtPlatform;
    // Whether a plugin of this name runs on this windowing system ("wayland-egl" on Wayland).
    bool (*runsPlugin)(std::string_view plugin);
    // Whether the environment names a display of this windowing system (DISPLAY, WAYLAND_DISPLAY).
    bool (*displayNamed)();
    // Before Qt: why the plugin cannot show the window on the display the environment names, as
    // one line for the user, or empty when it can.
    std::string (*startProblem)(std::string_view programName, std::string_view plugin);
    // Before Qt: the session bus address that dbus-launch recorded on the display for this user;
    // empty when there is none. Null where no such record is kept.
    std::string (*recordedSessionBus)();
    // Once Qt runs on the plugin: the backend; null gives the generic one.
    std::unique_ptr<WindowSystem> (*create)();
};

// What the operating system adds to the start, whatever the windowing system. Each step is null
// where the system has no such thing.
struct SystemBackend {
    // First thing in the process: until the event loop can close the window, a close signal
    // (SIGTERM, SIGHUP, SIGINT) ends the process at once with status 0, and a write to a pipe
    // whose reader has gone fails instead of ending the program.
    void (*firstSteps)();
    // Next, before Qt: makes room for what the program needs of the system (raises a limit) and
    // says why it cannot run when there is none, as one line for the user, or empty.
    std::string (*startProblem)(std::string_view programName);
    // Makes the allocator serve every thread from one arena. Before any thread starts.
    void (*shareOneMallocArena)();
    // Reads the user's font configuration, as Qt's first font would.
    void (*readFontConfiguration)();
    // Whether the desktop's name makes Qt load a theme plugin that starts a toolkit of its own
    // (GTK under GNOME, XFCE, MATE, Cinnamon). Windows has one theme, the system's own, and only
    // through it do the menus follow the user's colours and fonts (high contrast included).
    bool desktopNamesThemePlugins;
    // Turns the close signals into a call on the user-interface thread for as long as the object
    // lives, so that log-off, shutdown and Ctrl+C take the ordinary close path.
    std::unique_ptr<QObject> (*closeOnSignals)(std::function<void()> close);
};

struct BackendTable {
    SystemBackend system;
    std::span<const WindowingBackend> windowing;
};

// The table the build compiled in.
const BackendTable& Backends();

// The row whose windowing system runs this plugin; null for any other plugin (offscreen, say).
const WindowingBackend* BackendForQtPlatform(std::string_view plugin);

// Qt's platform for this run, chosen before Qt starts, and whether the window can be shown there.
struct PlatformChoice {
    // The windowing system Qt is going to run on; null when the user named a platform of no row.
    const WindowingBackend* backend = nullptr;
    // Why the window cannot be shown, as one line for the user; empty when it can.
    std::string problem;
};

// The platform the user names in QT_QPA_PLATFORM, checked; where none is named, the first row
// whose display is named and can show the window, which is then asked of Qt. When none can, the
// problem is that of the first row whose display is named (the first row's when none is).
PlatformChoice ChooseQtPlatform(std::string_view programName);

// The backend for the platform Qt runs on, the generic one where no row gives one. Chosen once,
// after the QApplication exists.
std::unique_ptr<WindowSystem> WindowSystemForQtPlatform();
