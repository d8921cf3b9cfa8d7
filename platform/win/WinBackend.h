#pragma once

#include "Backends.h"

// The row of Qt's windows platform, and what Windows adds to the start.
WindowingBackend WinBackend();
SystemBackend WinSystem();
