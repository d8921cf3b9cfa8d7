#pragma once

#include <string>
#include <string_view>

// The application title from the executable's file name (no directory): cut at the first full
// stop, then every character after the first in lower case; the first keeps its case.
std::string TitleFromExecutableName(std::string_view fileName);
