#include "PlatformTheme.h"

#include <QGuiApplication>
#include <QtGlobal>

int& PreferBuiltInPlatformTheme(int& argc) {
    // A theme the user names is tried first whatever the desktop; only the desktop's own guesses
    // hang on this switch.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORMTHEME")) {
        QGuiApplication::setDesktopSettingsAware(false);
    }
    return argc;
}
