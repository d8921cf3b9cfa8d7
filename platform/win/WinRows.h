#pragma once

#include "TableRows.h"

// The row of Qt's windows platform, and what Windows adds to the start.
WindowingRow WinRow();
SystemRow WinSystemRow();
