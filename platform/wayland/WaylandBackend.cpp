/*
 * Joins the Wayland start checks and window system into one table row, whose functions run only
 * when the platform is chosen or created. Its recordedSessionBus is null, so test it before
 * calling.
 */
#include "WaylandBackend.h"

#include "WaylandStartCheck.h"
#include "WaylandWindowSystem.h"

WindowingBackend WaylandBackend() {
    return {
        .qtPlatform = "wayland",
        .runsPlugin = [](std::string_view plugin) { return plugin.starts_with("wayland"); },
        .displayNamed = WaylandDisplayNamed,
        .startProblem = WaylandStartProblem,
        .recordedSessionBus = nullptr,
        .create = []() -> std::unique_ptr<WindowSystem> {
            return std::make_unique<WaylandWindowSystem>();
        },
    };
}
