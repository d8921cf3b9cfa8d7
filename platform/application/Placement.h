#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <optional>

// Where a top-level window goes on the desktop: the placement maths that the forms, the tips and
// the watch on the monitors share.

// Where a top-level window goes after the monitors changed, all in Qt's coordinates: nowhere while
// any part of its frame is on some monitor; otherwise to the primary monitor's bottom-right
// corner. A window larger than the primary monitor keeps its top-left corner on it, where its
// title and its controls usually are.
std::optional<QPoint> BackOnDesktop(const QRect& frame, const QList<QRect>& monitors,
                                    const QRect& primary);

// Where a top-level window goes so as to lie wholly inside an area, in Qt's coordinates: where it
// is when it does already, otherwise the least move that brings it inside. A window larger than
// the area keeps its top-left corner in it. `factor` is the window's device pixels per coordinate:
// Qt rounds the scaled top-left and the scaled size each to whole pixels, and under a fractional
// factor (QT_SCALE_FACTOR=1.25) a place inside by coordinates can end a pixel past the area's
// edge; such a place moves inward until the window's pixels are inside too.
QPoint InsideArea(const QRect& frame, const QRect& area, qreal factor = 1);

// The work area of the monitor that shows the most of the frame, the part of it that the desktop's
// panels leave; the primary monitor's when none shows any of it.
QRect WorkAreaFor(const QRect& frame);
