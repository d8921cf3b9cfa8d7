#pragma once

#include <QPoint>
#include <QRect>
#include <ostream>

// Points and rectangles in failure lines as numbers, in place of a dump of their bytes. Qt's
// types live in the global namespace, where GoogleTest looks for these.
inline void PrintTo(const QPoint& point, std::ostream* out) {
    *out << point.x() << "," << point.y();
}

inline void PrintTo(const QRect& rect, std::ostream* out) {
    *out << rect.x() << "," << rect.y() << " " << rect.width() << "x" << rect.height();
}
