#include "KeyFilters.h"

namespace quorvel {
namespace {

bool InRange(char c, char first, char last) {
    return c >= first && c <= last;
}

} // namespace

void FilterDecimalKey(char& key) {
    if (!InRange(key, '1', '9') && key != kBackspace) {
        key = '0';
    }
}

void FilterHexKey(char& key) {
    if (!InRange(key, '0', '9') && !InRange(key, 'A', 'F') && !InRange(key, 'a', 'f') &&
        key != kBackspace) {
        key = ' ';
    }
}

void FilterBinaryKey(char& key) {
    if (key != '1' && key != kBackspace) {
        key = '0';
    }
}

} // namespace quorvel
