#pragma once

#include "TableRows.h"

// The Wayland row of the backend table: Qt's Wayland platforms ("wayland", "wayland-egl", ...).
WindowingRow WaylandRow();
