#include "UnixSystem.h"

#include "BrokenPipes.h"
#include "MallocArenas.h"
#include "SignalClose.h"

#include <fontconfig/fontconfig.h>

SystemBackend UnixSystem() {
    return {
        .firstSteps =
            [] {
                EndOnCloseSignals();
                IgnoreBrokenPipes();
            },
        .shareOneMallocArena = ShareOneMallocArena,
        .readFontConfiguration = [] { FcInit(); },
        .closeOnSignals = [](std::function<void()> close) -> std::unique_ptr<QObject> {
            return std::make_unique<SignalClose>(std::move(close));
        },
    };
}
