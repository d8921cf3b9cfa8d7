#pragma once

namespace quorvel {

// Keystroke filters: a character a field has no use for is replaced, never swallowed.
// Decimal and binary fields put a 0 in its place, the hex field a space.
inline constexpr char kBackspace = '\b';

void FilterDecimalKey(char& key); // decimal: 1-9 and Backspace pass
void FilterHexKey(char& key);     // hex: 0-9, A-F, a-f and Backspace pass
void FilterBinaryKey(char& key);  // binary: 1 and Backspace pass

} // namespace quorvel
