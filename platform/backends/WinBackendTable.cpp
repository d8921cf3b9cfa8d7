#include "BackendTable.h"
#include "WinRows.h"

#include <array>

// Windows has one windowing system.
const BackendTable& CompiledInTable() {
    static const std::array rows{WinRow()};
    static const BackendTable table{WinSystemRow(), rows};
    return table;
}
