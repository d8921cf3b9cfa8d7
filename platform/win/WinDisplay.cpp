#include "WinDisplay.h"

#include <QGuiApplication>
#include <QScreen>
#include <windows.h>

// Windows gives device pixels to a program that is DPI aware; Qt's scale factor maps them to
// the pixels the layout is written in.
QSize WinPrimaryDisplaySize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal scale = screen != nullptr ? screen->devicePixelRatio() : 1.0;
    return {qRound(GetSystemMetrics(SM_CXSCREEN) / scale),
            qRound(GetSystemMetrics(SM_CYSCREEN) / scale)};
}
