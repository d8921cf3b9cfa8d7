#pragma once

#include "Types.h"
#include "VirtualKeys.h"

#include <QKeyEvent>
#include <string>

// The virtual-key code of a key press, as a US keyboard under Windows reports it: a shifted sign
// gives the code of its key ('!' gives '1'), a numeric-keypad digit or operator its keypad code.
// A key that types a character but has no code of its own gives VK_PACKET; any other key that
// Windows has no code for gives 0.
WORD VirtualKeyOf(const QKeyEvent& event);

// The Shift, Ctrl and Alt keys held, counting the modifier key that this press puts down.
TShiftState ShiftStateOf(const QKeyEvent& event);

// The characters that a key press types into a field, as an edit control under Windows receives
// them: printable characters, and Backspace (8), Enter (13) and Escape (27). Chords with Ctrl, Alt
// or Meta are the field's commands and type nothing, except Ctrl+Alt, which is AltGr on some
// keyboards. Empty for keys that type nothing (arrows, Delete, function keys).
std::u32string TypedCharacters(const QKeyEvent& event);

// The same key press without its text: what the line edit may still act on as a command (a caret
// move, Backspace, Delete), with nothing it could insert. QLineEdit inserts the text of Alt and
// Meta chords by itself.
QKeyEvent WithoutText(const QKeyEvent& event);
