#pragma once

#include "Backends.h"

// The X11 row of the backend table: Qt's xcb platform.
WindowingBackend X11Backend();
