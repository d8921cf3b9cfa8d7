/*
 * Picks the windowing system from the compiled-in table, in two stages. Before Qt starts,
 * ChooseQtPlatform checks the user's platform or the rows in order, and passes its own choice to
 * Qt through the environment. Once Qt runs, WindowSystemForQtPlatform goes by the name Qt reports,
 * not by the earlier choice. Both match names to rows through BackendForQtPlatform.
 */
#include "Backends.h"
#include "GenericWindowSystem.h"
#include "QtPlatformChoice.h"

#include <QGuiApplication>
#include <QString>
#include <QtGlobal>

const WindowingBackend* BackendForQtPlatform(std::string_view plugin) {
    for (const WindowingBackend& backend : Backends().windowing) {
        if (!plugin.empty() && backend.runsPlugin(plugin)) {
            return &backend;
        }
    }
    return nullptr;
}

PlatformChoice ChooseQtPlatform(std::string_view programName) {
    const std::string named =
        FirstQtPlatform(qEnvironmentVariable("QT_QPA_PLATFORM").toStdString());
    if (!named.empty()) {
        const WindowingBackend* backend = BackendForQtPlatform(named);
        // A named platform without a row is passed with no problem, leaving it to Qt. Each row
        // must have a startProblem, as it is called without a null test.
        return {backend, backend != nullptr ? backend->startProblem(programName, named) : ""};
    }
    const WindowingBackend* firstNamed = nullptr;
    std::string firstProblem;
    for (const WindowingBackend& backend : Backends().windowing) {
        if (!backend.displayNamed()) {
            continue;
        }
        std::string problem = backend.startProblem(programName, backend.qtPlatform);
        if (problem.empty()) {
            // Only a row that passed its check is asked of Qt; the failing returns below leave the
            // environment alone.
            AskQtFor(backend.qtPlatform);
            return {&backend, ""};
        }
        // Keeps the first failure while later rows are tried: if the first row's display refuses
        // and the second's works, the second is chosen and this problem is dropped.
        if (firstNamed == nullptr) {
            firstNamed = &backend;
            firstProblem = std::move(problem);
        }
    }
    if (firstNamed != nullptr) {
        return {firstNamed, firstProblem};
    }
    // No row's display is named, so the most preferred row explains why; front() needs a table
    // with at least one row.
    const WindowingBackend& first = Backends().windowing.front();
    return {&first, first.startProblem(programName, first.qtPlatform)};
}

std::unique_ptr<WindowSystem> WindowSystemForQtPlatform() {
    const WindowingBackend* backend =
        BackendForQtPlatform(QGuiApplication::platformName().toStdString());
    if (backend != nullptr && backend->create != nullptr) {
        // A create that returns null falls through to the generic window system, so callers always
        // get an object.
        if (auto system = backend->create()) {
            return system;
        }
    }
    return std::make_unique<GenericWindowSystem>();
}
