#include "PreQtStart.h"

#include "BackendChoice.h"
#include "BackendTable.h"
#include "StartupLevers.h"

#include <QFileInfo>
#include <QGuiApplication>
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

// The skin is pixel art: a fractional scale factor would resample it and push the window's right
// and bottom edges a pixel past the screen's. Qt rounds each screen's factor to the nearest whole
// one (1.5 and above to 2); a policy the user names in QT_SCALE_FACTOR_ROUNDING_POLICY, and a
// factor they set in QT_SCALE_FACTOR, are still theirs. Before the QApplication exists.
void UseWholeScaleFactors() {
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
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
