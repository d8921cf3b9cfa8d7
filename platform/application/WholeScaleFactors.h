#pragma once

// The skin is pixel art: a fractional scale factor would resample it and push the window's right
// and bottom edges a pixel past the screen's. Qt rounds each screen's factor to the nearest whole
// one (1.5 and above to 2); a policy the user names in QT_SCALE_FACTOR_ROUNDING_POLICY, and a
// factor they set in QT_SCALE_FACTOR, are still theirs. Before the QApplication exists.
void UseWholeScaleFactors();
