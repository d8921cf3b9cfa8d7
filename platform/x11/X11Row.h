#pragma once

#include "TableRows.h"

// The X11 row of the backend table: Qt's xcb platform.
WindowingRow X11Row();
