#pragma once

// Fontconfig reads the user's font configuration, some 6 ms of XML and caches, the first time a
// font is asked for, which is after the QApplication exists. Begun on a thread of its own before
// Qt starts, the same reading overlaps Qt's connection to the display, which spends much of its
// time waiting for the X server. The configuration read is the user's own either way.

// Begins the reading, unless the user names a platform theme: a desktop's theme plugin may read
// fonts while Qt starts, and would then read the configuration a second time.
void BeginFontconfigAhead();

// Waits until the reading is done, before the program's first font.
void FinishFontconfigAhead();
