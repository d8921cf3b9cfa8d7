/*
 * Builds the system's row of start steps; the steps run only when the row's user calls them. The
 * font step starts a thread, so shareOneMallocArena has to be called before it.
 */
#include "UnixSystemRow.h"

#include "BrokenPipes.h"
#include "MallocArenas.h"
#include "OpenFileLimit.h"
#include "SignalClose.h"
#include "UnsetLocale.h"

#include <fontconfig/fontconfig.h>
#include <future>

SystemRow UnixSystemRow() {
    // The future from beginFontConfiguration must be kept: one made by std::async waits in its
    // destructor, so dropping it would hold the caller until FcInit is done.
    return {
        .firstSteps =
            [] {
                EndOnCloseSignals();
                IgnoreBrokenPipes();
                UseUtf8WhereNoLocaleIsSet();
            },
        .startProblem = OpenFileLimitProblem,
        .shareOneMallocArena = ShareOneMallocArena,
        .beginFontConfiguration = [] { return std::async(std::launch::async, [] { FcInit(); }); },
        .desktopNamesThemePlugins = true,
        .closeOnSignals = [](std::function<void()> close) -> std::unique_ptr<QObject> {
            return std::make_unique<SignalClose>(std::move(close));
        },
    };
}
