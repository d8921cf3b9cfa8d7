#pragma once

#include <string>
#include <string_view>

// The one line a start that cannot show the window ends with, whatever the windowing system.

// "NAME: cannot show its window: WHY".
std::string CannotShowLine(std::string_view programName, std::string_view why);

// The way out when there is no display to show the window on.
std::string HowToRunWithoutDisplay(std::string_view programName);
