#include "StartupLevers.h"

#include "FontconfigAhead.h"
#include "MallocArenas.h"
#include "QtEventLoopChoice.h"
#include "QtPlatformChoice.h"
#include "SessionBusLookup.h"
#include "X11SessionBus.h"

#include <cstdlib>
#include <string>

namespace {

void UseSessionBusRecordedOnDisplay() {
    // The start has named the platform by now, unless the user had.
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (KindOfQtPlatform(FirstQtPlatform(platform != nullptr ? platform : "")) !=
            QtPlatformKind::X11 ||
        !SessionBusLeftToDbusLaunch(std::getenv("DBUS_SESSION_BUS_ADDRESS"),
                                    std::getenv("XDG_RUNTIME_DIR"))) {
        return;
    }
    // Without a record libdbus runs dbus-launch as before, which may start a bus and record it.
    const std::string address = X11RecordedSessionBus(LoginName(), LocalMachineId());
    if (!address.empty()) {
        setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 0);
    }
}

} // namespace

void UseStartupLevers() {
    // Before any thread starts.
    ShareOneMallocArena();
    PreferQtsOwnEventLoop();
    UseSessionBusRecordedOnDisplay();
    BeginFontconfigAhead();
}

void FinishStartupLevers() {
    FinishFontconfigAhead();
}
