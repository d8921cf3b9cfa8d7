#pragma once

#include "Types.h"

#include <QKeyEvent>
#include <string>

// Windows virtual-key codes beyond the ones the layer's types name. Letters and main-keyboard
// digits are their upper-case ASCII codes ('A' is 0x41, '0' is 0x30).
inline constexpr WORD VK_CANCEL = 0x03;
inline constexpr WORD VK_CLEAR = 0x0C;
inline constexpr WORD VK_PAUSE = 0x13;
inline constexpr WORD VK_CAPITAL = 0x14;
inline constexpr WORD VK_PRIOR = 0x21;
inline constexpr WORD VK_NEXT = 0x22;
inline constexpr WORD VK_SELECT = 0x29;
inline constexpr WORD VK_PRINT = 0x2A;
inline constexpr WORD VK_EXECUTE = 0x2B;
inline constexpr WORD VK_SNAPSHOT = 0x2C;
inline constexpr WORD VK_HELP = 0x2F;
inline constexpr WORD VK_LWIN = 0x5B;
inline constexpr WORD VK_RWIN = 0x5C;
inline constexpr WORD VK_APPS = 0x5D;
inline constexpr WORD VK_SLEEP = 0x5F;
inline constexpr WORD VK_NUMPAD0 = 0x60;
inline constexpr WORD VK_MULTIPLY = 0x6A;
inline constexpr WORD VK_ADD = 0x6B;
inline constexpr WORD VK_SEPARATOR = 0x6C;
inline constexpr WORD VK_SUBTRACT = 0x6D;
inline constexpr WORD VK_DECIMAL = 0x6E;
inline constexpr WORD VK_DIVIDE = 0x6F;
inline constexpr WORD VK_F1 = 0x70;
inline constexpr WORD VK_NUMLOCK = 0x90;
inline constexpr WORD VK_SCROLL = 0x91;
inline constexpr WORD VK_BROWSER_BACK = 0xA6;
inline constexpr WORD VK_BROWSER_FORWARD = 0xA7;
inline constexpr WORD VK_BROWSER_REFRESH = 0xA8;
inline constexpr WORD VK_BROWSER_STOP = 0xA9;
inline constexpr WORD VK_BROWSER_SEARCH = 0xAA;
inline constexpr WORD VK_BROWSER_FAVORITES = 0xAB;
inline constexpr WORD VK_BROWSER_HOME = 0xAC;
inline constexpr WORD VK_VOLUME_MUTE = 0xAD;
inline constexpr WORD VK_VOLUME_DOWN = 0xAE;
inline constexpr WORD VK_VOLUME_UP = 0xAF;
inline constexpr WORD VK_MEDIA_NEXT_TRACK = 0xB0;
inline constexpr WORD VK_MEDIA_PREV_TRACK = 0xB1;
inline constexpr WORD VK_MEDIA_STOP = 0xB2;
inline constexpr WORD VK_MEDIA_PLAY_PAUSE = 0xB3;
inline constexpr WORD VK_LAUNCH_MAIL = 0xB4;
inline constexpr WORD VK_OEM_1 = 0xBA;      // ;:
inline constexpr WORD VK_OEM_PLUS = 0xBB;   // =+
inline constexpr WORD VK_OEM_COMMA = 0xBC;  // ,<
inline constexpr WORD VK_OEM_MINUS = 0xBD;  // -_
inline constexpr WORD VK_OEM_PERIOD = 0xBE; // .>
inline constexpr WORD VK_OEM_2 = 0xBF;      // /?
inline constexpr WORD VK_OEM_3 = 0xC0;      // `~
inline constexpr WORD VK_OEM_4 = 0xDB;      // [{
inline constexpr WORD VK_OEM_5 = 0xDC;      // \|
inline constexpr WORD VK_OEM_6 = 0xDD;      // ]}
inline constexpr WORD VK_OEM_7 = 0xDE;      // '"
inline constexpr WORD VK_PACKET = 0xE7;     // a character typed by a key with no code of its own
inline constexpr WORD VK_PLAY = 0xFA;
inline constexpr WORD VK_ZOOM = 0xFB;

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
