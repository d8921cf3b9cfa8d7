/*
 * Gives the primary screen's top-left corner in Qt's desktop coordinates.
 */
#include "DesktopOrigin.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>

QPoint DesktopOrigin() {
    return QGuiApplication::primaryScreen()->geometry().topLeft();
}
