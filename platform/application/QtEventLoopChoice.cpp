/*
 * Sets QT_NO_GLIB for this process unless the environment already speaks for the user.
 */
#include "QtEventLoopChoice.h"

#include <cstdlib>

namespace {

bool Named(const char* value) {
    return value != nullptr && *value != '\0';
}

} // namespace

bool QtEventLoopLeftToQt(const char* noGlib, const char* theme, const char* inputMethod,
                         const char* inputMethods) {
    // QT_NO_GLIB counts even when empty; the other three count only with a value.
    return noGlib != nullptr || Named(theme) || Named(inputMethod) || Named(inputMethods);
}

void PreferQtsOwnEventLoop() {
    if (!QtEventLoopLeftToQt(std::getenv("QT_NO_GLIB"), std::getenv("QT_QPA_PLATFORMTHEME"),
                             std::getenv("QT_IM_MODULE"), std::getenv("QT_IM_MODULES"))) {
        setenv("QT_NO_GLIB", "1", 0);
    }
}
