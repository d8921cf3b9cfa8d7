#include "EditFrame.h"

namespace {

const QColor kShadow(128, 128, 128);
const QColor kDarkShadow(0, 0, 0);
const QColor kHighlight(255, 255, 255);
const QColor kLight(192, 192, 192);

// One ring of the edge: the top and left lines in one colour, the bottom and right in another.
void PaintRing(QPainter& painter, const QRect& ring, const QColor& topLeft,
               const QColor& bottomRight) {
    painter.fillRect(ring.left(), ring.top(), ring.width() - 1, 1, topLeft);
    painter.fillRect(ring.left(), ring.top(), 1, ring.height() - 1, topLeft);
    painter.fillRect(ring.left(), ring.bottom(), ring.width(), 1, bottomRight);
    painter.fillRect(ring.right(), ring.top(), 1, ring.height(), bottomRight);
}

} // namespace

void PaintSunkenEdge(QPainter& painter, const QRect& box) {
    PaintRing(painter, box, kShadow, kHighlight);
    PaintRing(painter, box.adjusted(1, 1, -1, -1), kDarkShadow, kLight);
}
