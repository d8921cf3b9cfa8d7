#include "PasteBound.h"

bool PasteFits(QStringView text, qsizetype keptCharacters) {
    const qsizetype room = kMaxPasteCharacters - keptCharacters;
    if (text.size() <= room) {
        return true;
    }
    // Two UTF-16 units a character at most: count pairs only when it may matter.
    if (room < 0 || text.size() > 2 * room) {
        return false;
    }
    qsizetype characters = text.size();
    for (qsizetype i = 1; i < text.size(); ++i) {
        if (text[i].isLowSurrogate() && text[i - 1].isHighSurrogate()) {
            --characters;
        }
    }
    return characters <= room;
}
