#pragma once

#include "WindowSystem.h"

// The show state of STARTUPINFO, which a shortcut's "Run" setting or `start /min` sets.
ShowRequest WinStartShowRequest();
