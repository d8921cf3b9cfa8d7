#include "ScreenChange.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

std::optional<QPoint> BackOnDesktop(const QRect& frame, const QList<QRect>& monitors,
                                    const QRect& primary) {
    const bool onSomeMonitor = std::any_of(
        monitors.begin(), monitors.end(), [&frame](const QRect& m) { return m.intersects(frame); });
    if (onSomeMonitor) {
        return std::nullopt;
    }
    return QPoint(std::max(primary.left(), primary.right() + 1 - frame.width()),
                  std::max(primary.top(), primary.bottom() + 1 - frame.height()));
}

ScreenChange::ScreenChange() {
    check_.setSingleShot(true);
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
    }
}
