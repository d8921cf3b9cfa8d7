/*
 * Matches Qt platform plugins to windowing rows twice: before Qt starts, from the environment and
 * each row's own checks, then from the platform Qt reports once running. Both go through the same
 * lookup by plugin name. A choice holds a reference to its row, so the table must outlive it.
 */
#include "BackendChoice.h"

#include "QtPlatformChoice.h"

#include <QGuiApplication>
#include <QString>
#include <QtGlobal>

const WindowingRow& RowForQtPlatform(std::string_view plugin, std::span<const WindowingRow> rows) {
    // Static, since callers keep the reference after the return.
    static const WindowingRow noRow;
    for (const WindowingRow& row : rows) {
        if (!plugin.empty() && row.runsPlugin(plugin)) {
            return row;
        }
    }
    return noRow;
}

PlatformChoice ChooseQtPlatform(std::string_view programName, std::span<const WindowingRow> rows) {
    const std::string named =
        FirstQtPlatform(qEnvironmentVariable("QT_QPA_PLATFORM").toStdString());
    // A named platform is final: if its row reports a problem, no other row is tried.
    if (!named.empty()) {
        const WindowingRow& row = RowForQtPlatform(named, rows);
        return {row, row.startProblem(programName, named)};
    }
    const WindowingRow* firstNamed = nullptr;
    std::string firstProblem;
    for (const WindowingRow& row : rows) {
        if (!row.displayNamed()) {
            continue;
        }
        std::string problem = row.startProblem(programName, row.qtPlatform);
        if (problem.empty()) {
            AskQtFor(row.qtPlatform);
            return {row, ""};
        }
        if (firstNamed == nullptr) {
            firstNamed = &row;
            firstProblem = std::move(problem);
        }
    }
    if (firstNamed != nullptr) {
        return {*firstNamed, firstProblem};
    }
    // Reached when no row's display is named; the table must hold at least one row.
    const WindowingRow& first = rows.front();
    return {first, first.startProblem(programName, first.qtPlatform)};
}

std::unique_ptr<WindowSystem> WindowSystemForQtPlatform(std::span<const WindowingRow> rows) {
    return RowForQtPlatform(QGuiApplication::platformName().toStdString(), rows).create();
}
