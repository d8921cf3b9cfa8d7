#include "PreQtStart.h"

#include "BackendChoice.h"
#include "BackendTable.h"
#include "StartupLevers.h"
#include "WholeScaleFactors.h"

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

// Tells the user why the program cannot start, when it cannot.
bool Refused(const std::string& problem) {
    if (problem.empty()) {
        return false;
    }
    std::fprintf(stderr, "%s\n", problem.c_str());
    return true;
}

} // namespace

std::optional<QtArguments> StartBeforeQt(int argc, char** argv) {
    const BackendTable& table = CompiledInTable();
    table.system.firstSteps();
    QtArguments qt;
    qt.argv = {ProgramPath(argc, argv), nullptr};
    const std::string programName =
        QFileInfo(QString::fromLocal8Bit(qt.argv[0])).fileName().toStdString();
    if (Refused(table.system.startProblem(programName))) {
        return std::nullopt;
    }
    const PlatformChoice choice = ChooseQtPlatform(programName, table.windowing);
    if (Refused(choice.problem)) {
        return std::nullopt;
    }
    UseWholeScaleFactors();
    UseStartupLevers(choice.row);
    return qt;
}
