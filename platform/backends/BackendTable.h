#pragma once

#include "TableRows.h"

#include <span>

// The build's table of what the program can run on: the operating system's row, and one row per
// windowing system in the order of preference where the user names no Qt platform. A system is
// one table file here and one backend folder per row.
struct BackendTable {
    SystemRow system;
    std::span<const WindowingRow> windowing;
};

// The table the build compiled in.
const BackendTable& CompiledInTable();
