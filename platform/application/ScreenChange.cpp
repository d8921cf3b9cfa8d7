/*
 * Funnels Qt's screen signals into one zero-interval timer, whose timeout moves stray windows
 * back. The constructor watches the screens present and, through screenAdded, each later one.
 * BringBackWindows first rescues windows that are off every monitor, then fits each visible one
 * into its work area.
 */
#include "ScreenChange.h"

#include "Placement.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

ScreenChange::ScreenChange() {
    check_.setSingleShot(true);
    // Fires once control is back in the event loop; a further signal before that restarts it, so a
    // burst ends in one pass.
    check_.setInterval(0);
    connect(&check_, &QTimer::timeout, this, &ScreenChange::BringBackWindows);
    connect(qGuiApp, &QGuiApplication::screenAdded, this, [this](QScreen* screen) {
        Watch(screen);
        check_.start();
    });
    connect(qGuiApp, &QGuiApplication::screenRemoved, &check_, qOverload<>(&QTimer::start));
    connect(qGuiApp, &QGuiApplication::primaryScreenChanged, &check_, qOverload<>(&QTimer::start));
    for (QScreen* screen : QGuiApplication::screens()) {
        Watch(screen);
    }
}

void ScreenChange::Watch(QScreen* screen) {
    connect(screen, &QScreen::geometryChanged, &check_, qOverload<>(&QTimer::start));
    connect(screen, &QScreen::availableGeometryChanged, &check_, qOverload<>(&QTimer::start));
}

// A minimized window is still visible in Qt's terms: moved now, it is restored at its new place.
void ScreenChange::BringBackWindows() {
    QList<QRect> monitors;
    for (const QScreen* screen : QGuiApplication::screens()) {
        monitors.append(screen->geometry());
    }
    const QRect primary = QGuiApplication::primaryScreen()->geometry();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible()) {
            continue;
        }
        if (const auto place = BackOnDesktop(window->frameGeometry(), monitors, primary)) {
            window->move(*place);
        }
        // Read again after a possible move: the primary monitor's corner may lie under a panel,
        // which only the work area leaves out.
        const QRect frame = window->frameGeometry();
        const QPoint inside = InsideArea(frame, WorkAreaFor(frame), window->devicePixelRatioF());
        if (inside != frame.topLeft()) {
            window->move(inside);
        }
    }
}
