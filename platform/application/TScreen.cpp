/*
 * Sizes come from the chosen window system, while the origin comes straight from Qt's primary
 * screen.
 */
#include "TScreen.h"

#include "WindowSystem.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>

TScreen* Screen = nullptr;

int TScreen::Width() const {
    return Windowing().PrimaryDisplaySize().width();
}

int TScreen::Height() const {
    return Windowing().PrimaryDisplaySize().height();
}

QPoint DesktopOrigin() {
    return QGuiApplication::primaryScreen()->geometry().topLeft();
}
