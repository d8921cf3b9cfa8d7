#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <optional>

// Where a top-level window goes after the monitors changed, all in Qt's coordinates: nowhere while
// any part of its frame is on some monitor; otherwise to the primary monitor's bottom-right
// corner. A window larger than the primary monitor keeps its top-left corner on it, where its
// title and its controls usually are.
std::optional<QPoint> BackOnDesktop(const QRect& frame, const QList<QRect>& monitors,
                                    const QRect& primary);
