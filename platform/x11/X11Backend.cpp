/*
 * Builds the X11 row, which claims the plugin name "xcb" alone, takes an empty DISPLAY for no
 * display, and leaves the start check, the session bus and the window system to the other X11
 * parts.
 */
#include "X11Backend.h"

#include "SessionBusLookup.h"
#include "X11SessionBus.h"
#include "X11StartCheck.h"
#include "X11WindowSystem.h"

#include <QtGlobal>

WindowingBackend X11Backend() {
    return {
        .qtPlatform = "xcb",
        .runsPlugin = [](std::string_view plugin) { return plugin == "xcb"; },
        .displayNamed = [] { return !qEnvironmentVariableIsEmpty("DISPLAY"); },
        .startProblem = [](std::string_view programName,
                           std::string_view) { return X11StartProblem(programName); },
        .recordedSessionBus = [] { return X11RecordedSessionBus(LoginName(), LocalMachineId()); },
        .create = []() -> std::unique_ptr<WindowSystem> { return X11WindowSystem::Create(); },
    };
}
