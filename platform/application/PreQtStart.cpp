#include "PreQtStart.h"

#include <QFileInfo>
#include <cstdio>
#include <cstdlib>
#include <string>

#ifndef Q_OS_WIN
#include "BrokenPipes.h"
#include "PlatformTheme.h"
#include "QtPlatformChoice.h"
#include "SignalClose.h"
#include "StartupLevers.h"
#include "WaylandStartCheck.h"
#include "X11StartCheck.h"
#endif

namespace {

// An empty argument vector (execve allows one; Linux then passes one empty string) still gives Qt
// a program name.
char* ProgramPath(int argc, char** argv) {
    static char fallback[] = "quorvel";
    return argc > 0 && argv[0] != nullptr && argv[0][0] != '\0' ? argv[0] : fallback;
}

// Chooses Qt's platform where the user names none, and says why the window cannot be shown there,
// as one line for the user, or empty when it can. Qt on Wayland cannot place a top-level window,
// XWayland can: X11 wherever an X display can show the window, Wayland where the X display fails
// or is not named and a Wayland display is. An X display that is named and fails, with no Wayland
// display to go to, is what the line tells of. Platforms other than X11 and Wayland are left to Qt.
#ifndef Q_OS_WIN
std::string StartProblem(const char* programPath) {
    const std::string programName =
        QFileInfo(QString::fromLocal8Bit(programPath)).fileName().toStdString();
    const std::string named =
        FirstQtPlatform(qEnvironmentVariable("QT_QPA_PLATFORM").toStdString());
    switch (KindOfQtPlatform(named)) {
    case QtPlatformKind::X11:
        return X11StartProblem(programName);
    case QtPlatformKind::Wayland:
        return WaylandStartProblem(programName, named);
    case QtPlatformKind::Other:
        return {};
    case QtPlatformKind::Unnamed:
        break;
    }
    const std::string onX11 = X11StartProblem(programName);
    if (onX11.empty()) {
        AskQtFor("xcb");
        return {};
    }
    if (!WaylandDisplayNamed()) {
        return onX11;
    }
    const std::string onWayland = WaylandStartProblem(programName, "wayland");
    if (onWayland.empty()) {
        AskQtFor("wayland");
        return {};
    }
    return qEnvironmentVariableIsEmpty("DISPLAY") ? onWayland : onX11;
}
#endif

} // namespace

// Windows always has its desktop to show the window on, and none of the Linux start's signals,
// platform choice or start-up levers.
PreQtStart::PreQtStart(int argc, char** argv) : qtArgv_{ProgramPath(argc, argv), nullptr} {
#ifndef Q_OS_WIN
    EndOnCloseSignals();
    IgnoreBrokenPipes();
    PreferBuiltInPlatformTheme();
    const std::string problem = StartProblem(qtArgv_[0]);
    if (!problem.empty()) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        std::exit(1);
    }
    UseStartupLevers();
#endif
}
