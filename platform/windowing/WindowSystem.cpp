/*
 * Holds the process-wide backend pointer, which is not owned here; the generic fallback is built
 * on first use.
 */
#include "WindowSystem.h"

#include "GenericWindowSystem.h"

namespace {

WindowSystem* installed = nullptr;

} // namespace

WindowSystem& Windowing() {
    static GenericWindowSystem generic;
    return installed != nullptr ? *installed : generic;
}

void UseWindowSystem(WindowSystem* system) {
    installed = system;
}
