#pragma once

#include "TableRows.h"

// The operating system's row of the backend table on Linux and the other POSIX systems.
SystemRow UnixSystemRow();
