/*
 * Fills the system's table of start steps with functions and lambdas that capture nothing, as its
 * plain function pointers require. Building the table runs none of them.
 */
#include "UnixSystem.h"

#include "BrokenPipes.h"
#include "MallocArenas.h"
#include "OpenFileLimit.h"
#include "SignalClose.h"
#include "UnsetLocale.h"

#include <fontconfig/fontconfig.h>

SystemBackend UnixSystem() {
    return {
        .firstSteps =
            [] {
                EndOnCloseSignals();
                IgnoreBrokenPipes();
                UseUtf8WhereNoLocaleIsSet();
            },
        .startProblem = OpenFileLimitProblem,
        .shareOneMallocArena = ShareOneMallocArena,
        .readFontConfiguration = [] { FcInit(); },
        .desktopNamesThemePlugins = true,
        .closeOnSignals = [](std::function<void()> close) -> std::unique_ptr<QObject> {
            // The caller owns the returned object and must keep it as long as signals are to reach
            // the callback, since its destruction restores their earlier actions.
            return std::make_unique<SignalClose>(std::move(close));
        },
    };
}
