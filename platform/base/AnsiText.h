#pragma once

#include <QString>
#include <string>
#include <string_view>

// The layer's text is 8-bit Latin-1, one byte a character: fields, captions, hints, names and
// messages. A character outside Latin-1 reads as '?', as it would from an 8-bit control.
char ToAnsiChar(char32_t character);
std::string ToAnsiText(QStringView text);
QString FromAnsiText(std::string_view text);
