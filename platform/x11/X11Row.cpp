/*
 * Builds the X11 row of the table, whose steps hand over to the start check, the session bus
 * lookup and the X11 window system; an empty DISPLAY counts as none, and the plugin name must
 * match exactly.
 */
#include "X11Row.h"

#include "GenericWindowSystem.h"
#include "SessionBusLookup.h"
#include "X11SessionBus.h"
#include "X11StartCheck.h"
#include "X11WindowSystem.h"

#include <QtGlobal>

WindowingRow X11Row() {
    return {
        .qtPlatform = "xcb",
        .runsPlugin = [](std::string_view plugin) { return plugin == "xcb"; },
        .displayNamed = [] { return !qEnvironmentVariableIsEmpty("DISPLAY"); },
        .startProblem = [](std::string_view programName,
                           std::string_view) { return X11StartProblem(programName); },
        .recordedSessionBus = [] { return X11RecordedSessionBus(LoginName(), LocalMachineId()); },
        // Without Qt's connection to the X server, Qt's clipboard is all there is.
        .create = []() -> std::unique_ptr<WindowSystem> {
            if (auto system = X11WindowSystem::Create()) {
                return system;
            }
            // So the caller gets a window system either way and never null.
            return std::make_unique<GenericWindowSystem>();
        },
    };
}
