#include "StartupLevers.h"

#include "BackendTable.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QtGlobal>
#include <cstring>
#include <filesystem>
#include <future>
#include <string>
#include <system_error>

namespace {

// An environment variable as the rules read it: its value, or null when it is unset.
class Variable {
public:
    explicit Variable(const char* name)
        : set_(qEnvironmentVariableIsSet(name)), value_(qgetenv(name)) {}
    const char* Value() const { return set_ ? value_.constData() : nullptr; }

private:
    bool set_;
    QByteArray value_;
};

bool Named(const char* value) {
    return value != nullptr && *value != '\0';
}

void SetUnlessSet(const char* name, const QByteArray& value) {
    if (!qEnvironmentVariableIsSet(name)) {
        qputenv(name, value);
    }
}

// Qt 6.4 tries a theme plugin for every name on its list before it builds any theme of its own,
// so under a GNOME, XFCE, MATE or Cinnamon session it loads the GTK theme plugin and starts GTK.
// This keeps the desktop's guesses off that list: Qt then builds its generic theme, as on a plain
// X session, while a theme the user names in QT_QPA_PLATFORMTHEME, plugin or built-in, is still
// tried first. On X11 the switch only decides whether the desktop's name adds themes to the list;
// the theme that is chosen still gives the fonts and colours.
void PreferBuiltInPlatformTheme() {
    if (CompiledInTable().system.desktopNamesThemePlugins) {
        QGuiApplication::setDesktopSettingsAware(false);
    }
}

// The program's few threads are Qt's (the X event reader, the D-Bus connection), and they
// allocate little.
void ShareOneMallocArenaUnlessChosen() {
    if (!MallocArenasChosenByUser(Variable("MALLOC_ARENA_MAX").Value(),
                                  Variable("GLIBC_TUNABLES").Value())) {
        CompiledInTable().system.shareOneMallocArena();
    }
}

// Qt runs its event loop on GLib's when GLib is there, for plugins that need GLib's sources
// served; the window needs none, and Qt's own loop spares GLib's contexts and tables in each of
// Qt's threads.
void PreferQtsOwnEventLoop() {
    if (!QtEventLoopLeftToQt(Variable("QT_NO_GLIB").Value(),
                             Variable("QT_QPA_PLATFORMTHEME").Value(),
                             Variable("QT_IM_MODULE").Value(), Variable("QT_IM_MODULES").Value())) {
        SetUnlessSet("QT_NO_GLIB", "1");
    }
}

// Without a record libdbus runs dbus-launch, which may start a bus and record it.
void UseSessionBusRecordedOnDisplay(const WindowingRow& chosen) {
    if (!SessionBusLeftToDbusLaunch(Variable("DBUS_SESSION_BUS_ADDRESS").Value(),
                                    Variable("XDG_RUNTIME_DIR").Value())) {
        return;
    }
    const std::string address = chosen.recordedSessionBus();
    if (!address.empty()) {
        SetUnlessSet("DBUS_SESSION_BUS_ADDRESS", QByteArray::fromStdString(address));
    }
}

// Waited for at the latest when the program ends, should Qt end it before the first font.
std::future<void> fontConfiguration;

// Fontconfig reads the user's font configuration, some 6 ms of XML and caches, at the first
// font, after the QApplication exists. Begun here, the same reading overlaps Qt's connection to
// the display, which spends much of its time waiting for the X server. A platform theme the user
// names may read fonts while Qt starts, and would then read the configuration a second time.
void BeginFontConfigurationAhead() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORMTHEME")) {
        fontConfiguration = CompiledInTable().system.beginFontConfiguration();
    }
}

} // namespace

void UseStartupLevers(const WindowingRow& chosen) {
    PreferBuiltInPlatformTheme();
    // Before any thread starts.
    ShareOneMallocArenaUnlessChosen();
    PreferQtsOwnEventLoop();
    UseSessionBusRecordedOnDisplay(chosen);
    BeginFontConfigurationAhead();
}

void FinishStartupLevers() {
    if (fontConfiguration.valid()) {
        fontConfiguration.wait();
    }
}

bool MallocArenasChosenByUser(const char* arenaMax, const char* tunables) {
    return arenaMax != nullptr ||
           (tunables != nullptr && std::strstr(tunables, "glibc.malloc.arena_max=") != nullptr);
}

bool QtEventLoopLeftToQt(const char* noGlib, const char* theme, const char* inputMethod,
                         const char* inputMethods) {
    return noGlib != nullptr || Named(theme) || Named(inputMethod) || Named(inputMethods);
}

bool SessionBusLeftToDbusLaunch(const char* busAddress, const char* runtimeDir) {
    if (busAddress != nullptr) {
        return false;
    }
    if (!Named(runtimeDir)) {
        return true;
    }
    // Whatever lies there, a dead link too, is libdbus's to judge.
    std::error_code error;
    return !std::filesystem::exists(
        std::filesystem::symlink_status(std::filesystem::path(runtimeDir) / "bus", error));
}
