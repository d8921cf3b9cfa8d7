#include "PreQtStart.h"

#include "BrokenPipes.h"
#include "PlatformTheme.h"
#include "QtPlatformChoice.h"
#include "StartupLevers.h"
#include "X11StartCheck.h"

#include <QFileInfo>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// An empty argument vector (execve allows one; Linux then passes one empty string) still gives Qt
// a program name.
char* ProgramPath(int argc, char** argv) {
    static char fallback[] = "quorvel";
    return argc > 0 && argv[0] != nullptr && argv[0][0] != '\0' ? argv[0] : fallback;
}

// Why the window cannot be shown, as one line for the user, or empty when it can. Platforms other
// than X11 are left to Qt.
std::string StartProblem(const char* programPath) {
    if (!QtWillRunOnX11(qEnvironmentVariable("QT_QPA_PLATFORM").toStdString(),
                        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))) {
        return {};
    }
    return X11StartProblem(QFileInfo(QString::fromLocal8Bit(programPath)).fileName().toStdString());
}

} // namespace

PreQtStart::PreQtStart(int argc, char** argv) : qtArgv_{ProgramPath(argc, argv), nullptr} {
    IgnoreBrokenPipes();
    PreferXcbUnderX11();
    PreferBuiltInPlatformTheme();
    const std::string problem = StartProblem(qtArgv_[0]);
    if (!problem.empty()) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        std::exit(1);
    }
    UseStartupLevers();
}
