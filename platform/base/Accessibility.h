#pragma once

#include "AccessibleRole.h"

// What a screen reader is told about the layer's own widgets. Qt describes its line edits,
// menus and message boxes itself; the windowless controls (labels, pictures) and the forms'
// windows are plain widgets to Qt, so the layer describes them from the controls.

// Registers the layer's descriptions with Qt; once is enough, more calls do nothing. It must
// come before the first form or control exists, since Qt keeps the first description it makes
// of a widget.
void InstallAccessibleDescriptions();
