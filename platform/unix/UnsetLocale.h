#pragma once

// Qt needs a UTF-8 character locale: under "C" it switches to C.UTF-8 and warns in four lines on
// every start. Where the user has set no locale at all, as on a minimal system, the program asks
// for C.UTF-8 itself and starts quietly; a locale the user names, "C" included, is left to Qt.
void UseUtf8WhereNoLocaleIsSet();

// Whether the user has named the character locale, from LC_ALL, LC_CTYPE and LANG (null when
// unset); an empty one names none, as for the C library.
bool CharacterLocaleSetByUser(const char* all, const char* ctype, const char* lang);
