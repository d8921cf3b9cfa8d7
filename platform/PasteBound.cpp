#include "PasteBound.h"

bool PasteFits(QStringView text) {
    if (text.size() <= kMaxPasteCharacters) {
        return true;
    }
    // Two UTF-16 units a character at most: count pairs only when it may matter.
    if (text.size() > 2 * kMaxPasteCharacters) {
        return false;
    }
    qsizetype characters = text.size();
    for (qsizetype i = 1; i < text.size(); ++i) {
        if (text[i].isLowSurrogate() && text[i - 1].isHighSurrogate()) {
            --characters;
        }
    }
    return characters <= kMaxPasteCharacters;
}
