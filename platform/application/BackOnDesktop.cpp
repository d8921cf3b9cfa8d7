/*
 * Finds a new top-left corner for a window that no monitor shows.
 */
#include "BackOnDesktop.h"

#include <algorithm>

std::optional<QPoint> BackOnDesktop(const QRect& frame, const QList<QRect>& monitors,
                                    const QRect& primary) {
    const bool onSomeMonitor = std::any_of(
        monitors.begin(), monitors.end(), [&frame](const QRect& m) { return m.intersects(frame); });
    if (onSomeMonitor) {
        return std::nullopt;
    }
    // QRect::right() is left + width - 1, hence the + 1: at 0 to 1919, a 300-wide frame goes to
    // 1620.
    return QPoint(std::max(primary.left(), primary.right() + 1 - frame.width()),
                  std::max(primary.top(), primary.bottom() + 1 - frame.height()));
}
