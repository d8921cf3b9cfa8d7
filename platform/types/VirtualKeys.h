#pragma once

#include <cstdint>

// Windows virtual-key codes, as the key-down hooks receive them on every platform. Letters and
// main-keyboard digits are their upper-case ASCII codes ('A' is 0x41, '0' is 0x30).
using WORD = uint16_t;

inline constexpr WORD VK_CANCEL = 0x03;
inline constexpr WORD VK_BACK = 0x08;
inline constexpr WORD VK_TAB = 0x09;
inline constexpr WORD VK_CLEAR = 0x0C;
inline constexpr WORD VK_RETURN = 0x0D;
inline constexpr WORD VK_SHIFT = 0x10;
inline constexpr WORD VK_CONTROL = 0x11;
inline constexpr WORD VK_MENU = 0x12;
inline constexpr WORD VK_PAUSE = 0x13;
inline constexpr WORD VK_CAPITAL = 0x14;
inline constexpr WORD VK_ESCAPE = 0x1B;
inline constexpr WORD VK_SPACE = 0x20;
inline constexpr WORD VK_PRIOR = 0x21;
inline constexpr WORD VK_NEXT = 0x22;
inline constexpr WORD VK_END = 0x23;
inline constexpr WORD VK_HOME = 0x24;
inline constexpr WORD VK_LEFT = 0x25;
inline constexpr WORD VK_UP = 0x26;
inline constexpr WORD VK_RIGHT = 0x27;
inline constexpr WORD VK_DOWN = 0x28;
inline constexpr WORD VK_SELECT = 0x29;
inline constexpr WORD VK_PRINT = 0x2A;
inline constexpr WORD VK_EXECUTE = 0x2B;
inline constexpr WORD VK_SNAPSHOT = 0x2C;
inline constexpr WORD VK_INSERT = 0x2D;
inline constexpr WORD VK_DELETE = 0x2E;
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
