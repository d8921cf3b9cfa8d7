/*
 * Sets a UTF-8 character locale in the environment when none of the three variables that decide it
 * has a value.
 */
#include "UnsetLocale.h"

#include <cstdlib>

namespace {

bool NamesALocale(const char* value) {
    return value != nullptr && value[0] != '\0';
}

} // namespace

bool CharacterLocaleSetByUser(const char* all, const char* ctype, const char* lang) {
    return NamesALocale(all) || NamesALocale(ctype) || NamesALocale(lang);
}

void UseUtf8WhereNoLocaleIsSet() {
    if (!CharacterLocaleSetByUser(std::getenv("LC_ALL"), std::getenv("LC_CTYPE"),
                                  std::getenv("LANG"))) {
        // Sets LC_CTYPE alone, leaving the other locale categories as they are; the 1 replaces a
        // variable that is present but empty.
        setenv("LC_CTYPE", "C.UTF-8", 1);
    }
}
