/*
 * Describes Wayland as a row of functions: the display and start checks serve before Qt starts,
 * and create makes the window system afterwards.
 */
#include "WaylandRow.h"

#include "WaylandStartCheck.h"
#include "WaylandWindowSystem.h"

WindowingRow WaylandRow() {
    return {
        .qtPlatform = "wayland",
        .runsPlugin = [](std::string_view plugin) { return plugin.starts_with("wayland"); },
        .displayNamed = WaylandDisplayNamed,
        .startProblem = WaylandStartProblem,
        .create = []() -> std::unique_ptr<WindowSystem> {
            return std::make_unique<WaylandWindowSystem>();
        },
    };
}
