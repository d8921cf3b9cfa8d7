#include "PreQtStart.h"

#include "Backends.h"
#include "StartupLevers.h"

#include <QFileInfo>
#include <QString>
#include <cstdio>
#include <string>

namespace {

// An empty argument vector (execve allows one; Linux then passes one empty string) still gives Qt
// a program name.
char* ProgramPath(int argc, char** argv) {
    static char fallback[] = "quorvel";
    return argc > 0 && argv[0] != nullptr && argv[0][0] != '\0' ? argv[0] : fallback;
}

} // namespace

std::optional<QtArguments> StartBeforeQt(int argc, char** argv) {
    if (const auto firstSteps = Backends().system.firstSteps) {
        firstSteps();
    }
    QtArguments qt;
    qt.argv = {ProgramPath(argc, argv), nullptr};
    const std::string programName =
        QFileInfo(QString::fromLocal8Bit(qt.argv[0])).fileName().toStdString();
    const PlatformChoice choice = ChooseQtPlatform(programName);
    if (!choice.problem.empty()) {
        std::fprintf(stderr, "%s\n", choice.problem.c_str());
        return std::nullopt;
    }
    UseStartupLevers(choice.backend);
    return qt;
}
