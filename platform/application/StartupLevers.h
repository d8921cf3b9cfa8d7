#pragma once

// What the process settles before Qt starts so that it starts with less work than Qt's defaults
// would do, the user's own settings always kept: one malloc arena for Qt's threads, the font
// configuration read while Qt connects to the display, Qt's own event loop instead of GLib's, and
// the session bus that dbus-launch recorded on the X display read here instead of by another run
// of dbus-launch, a process of its own, when libdbus would be left to start one.
void UseStartupLevers();

// Once the QApplication exists, before the program's first font.
void FinishStartupLevers();
