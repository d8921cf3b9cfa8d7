#include "PlatformTheme.h"

#include <QGuiApplication>

void PreferBuiltInPlatformTheme() {
    // On X11 this switch only decides whether the desktop's name adds themes to the list; the
    // theme that is chosen still gives the fonts and colours.
    QGuiApplication::setDesktopSettingsAware(false);
}
