#include "AnsiText.h"

#include <QList>

char ToAnsiChar(char32_t character) {
    return character <= 0xFF ? static_cast<char>(character) : '?';
}

std::string ToAnsiText(QStringView text) {
    // Code points, not UTF-16 units: a character beyond the BMP is one '?', not two.
    const QList<uint> characters = text.toUcs4();
    std::string result;
    result.reserve(static_cast<std::size_t>(characters.size()));
    for (const uint character : characters) {
        result += ToAnsiChar(character);
    }
    return result;
}

QString FromAnsiText(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}
