#pragma once

#include <QPainter>
#include <QRect>

// The sunken three-dimensional edge of a classic edit control: two pixels wide, dark grey over
// black at the top and left, white over light grey at the bottom and right.
inline constexpr int kSunkenEdgeWidth = 2;

void PaintSunkenEdge(QPainter& painter, const QRect& box);
