#pragma once

#include <QImage>
#include <functional>

class QPainter;
class QWidget;

// Qt's raster engine draws unsmoothed (1-bit) glyphs into a 16-bit picture at half its row pitch:
// only the top half of each glyph shows, with a copy of it further right. On a screen of 16 bits
// or fewer, widgets with such text paint into a 32-bit picture first and put that on the screen.

bool NeedsDeepPicture(const QWidget& widget);

// A transparent 32-bit picture of the widget's size and pixel ratio.
QImage DeepPictureFor(const QWidget& widget);

// Runs paint with a painter on the widget, through a deep picture where the screen needs one; the
// painter has the widget's font.
void PaintThroughDeepPicture(QWidget& widget, const std::function<void(QPainter&)>& paint);
