#pragma once

#include "Types.h"

#include <QColor>
#include <QFont>

// Turns the layer's colours and fonts into Qt's.
QColor ToQColor(TColor color);

// The named face where it is installed, otherwise the sans face the project installs, at the
// font's pixel height, drawn without anti-aliasing.
QFont ToQFont(const TFont& font);
