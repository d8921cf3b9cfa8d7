#pragma once

// Qt 6.4 tries a theme plugin for every name on its list before it builds any theme of its own,
// so under a GNOME, XFCE, MATE or Cinnamon session it loads the GTK theme plugin and starts GTK:
// a tenth of a second and megabytes that a skinned window has no use for. Unless the user names a
// theme (QT_QPA_PLATFORMTHEME), the desktop's names stay off that list and Qt builds its generic
// theme, as on a plain X session. Must run before the QApplication exists; hands argc through.
int& PreferBuiltInPlatformTheme(int& argc);
