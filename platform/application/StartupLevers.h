#pragma once

struct WindowingRow;

// What the process settles before Qt starts so that it starts with less work than Qt's defaults
// would do, the user's own settings always kept. Each lever, with what it saved as measured:
// - the desktop's theme guesses left out: no GTK theme plugin under GNOME, XFCE, MATE and
//   Cinnamon, about 60 ms and 3 MB of private memory;
// - one malloc arena for Qt's threads: 36 KB of private memory, no time;
// - Qt's own event loop instead of GLib's: about 45 KB of private memory;
// - the session bus that dbus-launch recorded on the X display read in-process, where libdbus
//   would run dbus-launch, a process of its own, to read it: 6.7 ms;
// - the font configuration read on a thread while Qt connects to the display: the map 2 to
//   3.5 ms earlier on several cores (neutral on one), 30 KB of private memory.
// The environment variables they may set: QT_NO_GLIB, DBUS_SESSION_BUS_ADDRESS, never over a
// value the user set.

// Before any thread starts; `chosen` is the windowing row the start chose, the default row where
// the user named a platform of no backend.
void UseStartupLevers(const WindowingRow& chosen);

// Once the QApplication exists, before the program's first font.
void FinishStartupLevers();

// The levers' rules, from the environment variables they read (null when unset).

// Whether the user has set the malloc arena count, in MALLOC_ARENA_MAX or GLIBC_TUNABLES.
bool MallocArenasChosenByUser(const char* arenaMax, const char* tunables);

// Whether to leave Qt's event loop as Qt chooses it, from QT_NO_GLIB, QT_QPA_PLATFORMTHEME,
// QT_IM_MODULE and QT_IM_MODULES: a theme or an input method the user names may bring a plugin
// that needs GLib's sources served, and QT_NO_GLIB set either way is the user's own choice.
bool QtEventLoopLeftToQt(const char* noGlib, const char* theme, const char* inputMethod,
                         const char* inputMethods);

// Whether libdbus would be left to run dbus-launch, from DBUS_SESSION_BUS_ADDRESS and
// XDG_RUNTIME_DIR: no address is set and nothing lies at the runtime folder's "bus".
bool SessionBusLeftToDbusLaunch(const char* busAddress, const char* runtimeDir);
