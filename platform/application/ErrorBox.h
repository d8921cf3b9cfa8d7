#pragma once

#include <string>

// The message as the error box shows it: a full stop is appended when the message is not empty
// and its last character's code is above that of the full stop.
std::string WithFullStop(std::string message);

// Shows the message (one byte per character) with the stop icon and one OK button,
// application-modal, and returns when the user has closed it; the window that was active before is
// active again.
void ShowErrorBox(const std::string& caption, const std::string& message);
