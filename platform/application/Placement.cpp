/*
 * Computes new top-left corners for windows and picks the work area to fit them to. BackOnDesktop
 * and InsideArea work only on the rectangles passed in, while WorkAreaFor reads Qt's current
 * screens. InsideArea treats the two axes independently through InsideAlong.
 */
#include "Placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

std::optional<QPoint> BackOnDesktop(const QRect& frame, const QList<QRect>& monitors,
                                    const QRect& primary) {
    const bool onSomeMonitor = std::any_of(
        monitors.begin(), monitors.end(), [&frame](const QRect& m) { return m.intersects(frame); });
    if (onSomeMonitor) {
        return std::nullopt;
    }
    // QRect's right() is left + width - 1, hence the + 1.
    return QPoint(std::max(primary.left(), primary.right() + 1 - frame.width()),
                  std::max(primary.top(), primary.bottom() + 1 - frame.height()));
}

namespace {

int OnDevice(int coordinate, qreal factor) {
    return qRound(coordinate * factor);
}

int InsideAlong(int start, int length, int areaStart, int areaLength, qreal factor) {
    const int deviceLength = OnDevice(length, factor);
    const int deviceEnd = OnDevice(areaStart + areaLength, factor);
    int inside = std::max(areaStart, std::min(start, areaStart + areaLength - length));
    // At factor 1.25, a length of 10 in an area from 0 to 100 first gets 90: 113 + 13 device
    // pixels pass the end at 125, so it steps back to 89, where 111 + 13 fit.
    while (inside > areaStart && OnDevice(inside, factor) + deviceLength > deviceEnd) {
        --inside;
    }
    return inside;
}

} // namespace

QPoint InsideArea(const QRect& frame, const QRect& area, qreal factor) {
    return {InsideAlong(frame.x(), frame.width(), area.x(), area.width(), factor),
            InsideAlong(frame.y(), frame.height(), area.y(), area.height(), factor)};
}

QRect WorkAreaFor(const QRect& frame) {
    const QScreen* shows = QGuiApplication::primaryScreen();
    qint64 most = 0;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect shared = screen->geometry().intersected(frame);
        const qint64 area = qint64{shared.width()} * shared.height();
        // On a tie the screen listed first stays.
        if (area > most) {
            most = area;
            shows = screen;
        }
    }
    return shows->availableGeometry();
}
