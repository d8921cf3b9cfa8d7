#pragma once

// Qt runs its event loop on GLib's when GLib is there, for plugins that need GLib's sources to be
// served: a desktop theme such as GTK's. The window needs none of them, and Qt's own loop spares
// GLib's contexts and tables (about 45 KB) in each of Qt's threads. A theme or an input method
// the user names may bring such a plugin, and QT_NO_GLIB set either way is the user's own choice.

// Whether to leave Qt's event loop as Qt chooses it, from QT_NO_GLIB, QT_QPA_PLATFORMTHEME,
// QT_IM_MODULE and QT_IM_MODULES (null when unset).
bool QtEventLoopLeftToQt(const char* noGlib, const char* theme, const char* inputMethod,
                         const char* inputMethods);

// Asks Qt for its own event loop unless it is left to Qt; before the QApplication exists.
void PreferQtsOwnEventLoop();
