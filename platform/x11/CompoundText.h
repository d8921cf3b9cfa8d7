#pragma once

#include <QByteArray>
#include <QString>

// The text of a selection in the X11 COMPOUND_TEXT form: ISO 2022 segments, in which bytes start
// as ASCII (GL) and the right half of Latin-1 (GR) until an escape sequence names other sets.
// Latin-1 and the UTF-8 segments that Xlib writes are read as they are; a character of any other
// set becomes '?', one for each character, as a field gives any character outside Latin-1.
QString FromCompoundText(const QByteArray& bytes);
