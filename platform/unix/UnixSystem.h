#pragma once

#include "Backends.h"

// The operating system's steps of the backend table on Linux and the other POSIX systems.
SystemBackend UnixSystem();
