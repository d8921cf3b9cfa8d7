#pragma once

#include <QStringView>

// The longest text that a paste leaves in a field: a mebibyte of characters, far beyond any
// number and still quick to lay out and convert. A paste that would leave a longer text is
// refused whole, not cut: a cut number is another number.
inline constexpr qsizetype kMaxPasteCharacters = qsizetype{1} << 20;

// The most that kMaxPasteCharacters take in UTF-8. A selection that its owner announces as
// longer is refused before any of it is read.
inline constexpr qsizetype kMaxPasteBytes = 4 * kMaxPasteCharacters;

// Whether pasting `text` beside `keptCharacters` of the field's text stays within the bound,
// counting characters as the field does: a character beyond the BMP is one character.
bool PasteFits(QStringView text, qsizetype keptCharacters);
