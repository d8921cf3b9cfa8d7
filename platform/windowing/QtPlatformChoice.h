#pragma once

#include <string>
#include <string_view>

// Which platform Qt is going to run on, decided before the QApplication exists.

// The platform plugin Qt tries first for QT_QPA_PLATFORM (empty when unset): the first of a list
// of fallbacks separated by ';', without its options after ':', in lower case, empty parts
// skipped, as Qt reads it. Empty when the text names none.
std::string FirstQtPlatform(std::string_view qpaPlatform);

// Asks Qt for this platform plugin, in place of its own choice.
void AskQtFor(const char* plugin);
