#pragma once

// Qt 6.4 tries a theme plugin for every name on its list before it builds any theme of its own,
// so under a GNOME, XFCE, MATE or Cinnamon session it loads the GTK theme plugin and starts GTK:
// a tenth of a second and megabytes that a skinned window has no use for. This keeps the
// desktop's guesses off that list: Qt then builds its generic theme, as on a plain X session,
// while a theme the user names in QT_QPA_PLATFORMTHEME, plugin or built-in, is still tried first.
// Must run before the QApplication exists.
void PreferBuiltInPlatformTheme();
