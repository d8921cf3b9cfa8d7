#pragma once

#include <string_view>

// Whether a user's edit that turns `before` into `after` respects a field's maximum length
// (0: no limit). Deleting is always allowed, even from a longer text the program wrote; an edit
// that inserts anything must leave at most maxLength characters. A paste that does not fit is
// refused whole: cutting it would silently give another number.
bool UserEditAllowed(std::string_view before, std::string_view after, int maxLength);
