#pragma once

#include "TableRows.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>

// The choice among the windowing rows, before Qt starts and once it runs.

// The row whose windowing system runs this plugin; the default row for any other plugin
// (offscreen, say) and for none.
const WindowingRow& RowForQtPlatform(std::string_view plugin, std::span<const WindowingRow> rows);

// Qt's platform for this run, chosen before Qt starts, and whether the window can be shown there.
struct PlatformChoice {
    // The windowing system Qt is going to run on; the default row when the user named a platform
    // of no row.
    const WindowingRow& row;
    // Why the window cannot be shown, as one line for the user; empty when it can.
    std::string problem;
};

// The platform the user names in QT_QPA_PLATFORM, checked; where none is named, the first row
// whose display is named and can show the window, which is then asked of Qt. When none can, the
// problem is that of the first row whose display is named (the first row's when none is).
PlatformChoice ChooseQtPlatform(std::string_view programName, std::span<const WindowingRow> rows);

// The window system for the platform Qt runs on, the generic one where no row runs it. Chosen
// once, after the QApplication exists.
std::unique_ptr<WindowSystem> WindowSystemForQtPlatform(std::span<const WindowingRow> rows);
