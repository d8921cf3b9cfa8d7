#include "Backends.h"
#include "WinBackend.h"

#include <array>

// Windows has one windowing system.
const BackendTable& Backends() {
    static const std::array rows{WinBackend()};
    static const BackendTable table{WinSystem(), rows};
    return table;
}
