#pragma once

#include "Backends.h"

// The Wayland row of the backend table: Qt's Wayland platforms ("wayland", "wayland-egl", ...).
WindowingBackend WaylandBackend();
