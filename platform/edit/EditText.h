#pragma once

#include <QString>
#include <string>
#include <string_view>

// A field holds 8-bit Latin-1 text, one byte a character. A character outside Latin-1 reads as
// '?', as it would from an 8-bit edit control.
char ToFieldChar(char32_t character);
std::string ToFieldText(QStringView text);
QString FromFieldText(std::string_view text);
