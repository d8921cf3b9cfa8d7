#include "TScreen.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>

TScreen* Screen = nullptr;

int TScreen::Width() const {
    return QGuiApplication::primaryScreen()->geometry().width();
}

int TScreen::Height() const {
    return QGuiApplication::primaryScreen()->geometry().height();
}

QPoint DesktopOrigin() {
    return QGuiApplication::primaryScreen()->geometry().topLeft();
}
