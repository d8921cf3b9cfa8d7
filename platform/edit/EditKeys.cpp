/*
 * Translates a Qt key press into what a Windows-style key handler expects: a virtual-key code, the
 * modifiers held and the characters typed. The functions keep no state and each reads the event
 * for itself, so a caller may ask them in any order. The code comes from the first source that
 * knows the key, going from the most specific to the most general. The typed characters are worked
 * out separately, and a press that types none can be passed on through WithoutText.
 */
#include "EditKeys.h"

#include <QList>
#include <algorithm>
#include <array>
#include <utility>

namespace {

using KeyCode = std::pair<int, WORD>;

// These signs also stand in kKeys with their main-keyboard codes, so this table has to be asked
// first for a keypad press: Key_Plus gives VK_ADD here but VK_OEM_PLUS there.
constexpr std::array kKeypadKeys{
    KeyCode{Qt::Key_Asterisk, VK_MULTIPLY}, KeyCode{Qt::Key_Plus, VK_ADD},
    KeyCode{Qt::Key_Comma, VK_SEPARATOR},   KeyCode{Qt::Key_Minus, VK_SUBTRACT},
    KeyCode{Qt::Key_Period, VK_DECIMAL},    KeyCode{Qt::Key_Slash, VK_DIVIDE},
};

// Several Qt keys may share one code, as Key_Semicolon and Key_Colon share VK_OEM_1, because Qt
// names the sign and Windows the key. Unshifted digits, letters and F1 to F24 are missing here
// because VirtualKeyOf computes them.
constexpr std::array kKeys{
    // Editing and navigation
    KeyCode{Qt::Key_Backspace, VK_BACK},
    KeyCode{Qt::Key_Tab, VK_TAB},
    KeyCode{Qt::Key_Backtab, VK_TAB},
    KeyCode{Qt::Key_Clear, VK_CLEAR},
    KeyCode{Qt::Key_Return, VK_RETURN},
    KeyCode{Qt::Key_Enter, VK_RETURN},
    KeyCode{Qt::Key_Escape, VK_ESCAPE},
    KeyCode{Qt::Key_Space, VK_SPACE},
    KeyCode{Qt::Key_PageUp, VK_PRIOR},
    KeyCode{Qt::Key_PageDown, VK_NEXT},
    KeyCode{Qt::Key_End, VK_END},
    KeyCode{Qt::Key_Home, VK_HOME},
    KeyCode{Qt::Key_Left, VK_LEFT},
    KeyCode{Qt::Key_Up, VK_UP},
    KeyCode{Qt::Key_Right, VK_RIGHT},
    KeyCode{Qt::Key_Down, VK_DOWN},
    KeyCode{Qt::Key_Insert, VK_INSERT},
    KeyCode{Qt::Key_Delete, VK_DELETE},
    // Modifiers and locks
    KeyCode{Qt::Key_Shift, VK_SHIFT},
    KeyCode{Qt::Key_Control, VK_CONTROL},
    KeyCode{Qt::Key_Alt, VK_MENU},
    KeyCode{Qt::Key_AltGr, VK_MENU},
    KeyCode{Qt::Key_Meta, VK_LWIN},
    KeyCode{Qt::Key_Super_L, VK_LWIN},
    KeyCode{Qt::Key_Super_R, VK_RWIN},
    KeyCode{Qt::Key_Menu, VK_APPS},
    KeyCode{Qt::Key_CapsLock, VK_CAPITAL},
    KeyCode{Qt::Key_NumLock, VK_NUMLOCK},
    KeyCode{Qt::Key_ScrollLock, VK_SCROLL},
    // System keys
    KeyCode{Qt::Key_Cancel, VK_CANCEL},
    KeyCode{Qt::Key_Pause, VK_PAUSE},
    KeyCode{Qt::Key_Select, VK_SELECT},
    KeyCode{Qt::Key_Printer, VK_PRINT},
    KeyCode{Qt::Key_Execute, VK_EXECUTE},
    KeyCode{Qt::Key_Print, VK_SNAPSHOT},
    KeyCode{Qt::Key_Help, VK_HELP},
    KeyCode{Qt::Key_Sleep, VK_SLEEP},
    KeyCode{Qt::Key_Play, VK_PLAY},
    KeyCode{Qt::Key_Zoom, VK_ZOOM},
    // Browser and media keys
    KeyCode{Qt::Key_Back, VK_BROWSER_BACK},
    KeyCode{Qt::Key_Forward, VK_BROWSER_FORWARD},
    KeyCode{Qt::Key_Refresh, VK_BROWSER_REFRESH},
    KeyCode{Qt::Key_Stop, VK_BROWSER_STOP},
    KeyCode{Qt::Key_Search, VK_BROWSER_SEARCH},
    KeyCode{Qt::Key_Favorites, VK_BROWSER_FAVORITES},
    KeyCode{Qt::Key_HomePage, VK_BROWSER_HOME},
    KeyCode{Qt::Key_VolumeMute, VK_VOLUME_MUTE},
    KeyCode{Qt::Key_VolumeDown, VK_VOLUME_DOWN},
    KeyCode{Qt::Key_VolumeUp, VK_VOLUME_UP},
    KeyCode{Qt::Key_MediaNext, VK_MEDIA_NEXT_TRACK},
    KeyCode{Qt::Key_MediaPrevious, VK_MEDIA_PREV_TRACK},
    KeyCode{Qt::Key_MediaStop, VK_MEDIA_STOP},
    KeyCode{Qt::Key_MediaPlay, VK_MEDIA_PLAY_PAUSE},
    KeyCode{Qt::Key_MediaTogglePlayPause, VK_MEDIA_PLAY_PAUSE},
    KeyCode{Qt::Key_LaunchMail, VK_LAUNCH_MAIL},
    // Signs of the US main keyboard, unshifted and shifted
    KeyCode{Qt::Key_Semicolon, VK_OEM_1},
    KeyCode{Qt::Key_Colon, VK_OEM_1},
    KeyCode{Qt::Key_Equal, VK_OEM_PLUS},
    KeyCode{Qt::Key_Plus, VK_OEM_PLUS},
    KeyCode{Qt::Key_Comma, VK_OEM_COMMA},
    KeyCode{Qt::Key_Less, VK_OEM_COMMA},
    KeyCode{Qt::Key_Minus, VK_OEM_MINUS},
    KeyCode{Qt::Key_Underscore, VK_OEM_MINUS},
    KeyCode{Qt::Key_Period, VK_OEM_PERIOD},
    KeyCode{Qt::Key_Greater, VK_OEM_PERIOD},
    KeyCode{Qt::Key_Slash, VK_OEM_2},
    KeyCode{Qt::Key_Question, VK_OEM_2},
    KeyCode{Qt::Key_QuoteLeft, VK_OEM_3},
    KeyCode{Qt::Key_AsciiTilde, VK_OEM_3},
    KeyCode{Qt::Key_BracketLeft, VK_OEM_4},
    KeyCode{Qt::Key_BraceLeft, VK_OEM_4},
    KeyCode{Qt::Key_Backslash, VK_OEM_5},
    KeyCode{Qt::Key_Bar, VK_OEM_5},
    KeyCode{Qt::Key_BracketRight, VK_OEM_6},
    KeyCode{Qt::Key_BraceRight, VK_OEM_6},
    KeyCode{Qt::Key_Apostrophe, VK_OEM_7},
    KeyCode{Qt::Key_QuoteDbl, VK_OEM_7},
    // Shifted digits of the US main keyboard
    KeyCode{Qt::Key_ParenRight, '0'},
    KeyCode{Qt::Key_Exclam, '1'},
    KeyCode{Qt::Key_At, '2'},
    KeyCode{Qt::Key_NumberSign, '3'},
    KeyCode{Qt::Key_Dollar, '4'},
    KeyCode{Qt::Key_Percent, '5'},
    KeyCode{Qt::Key_AsciiCircum, '6'},
    KeyCode{Qt::Key_Ampersand, '7'},
    KeyCode{Qt::Key_Asterisk, '8'},
    KeyCode{Qt::Key_ParenLeft, '9'},
};

// Returns the first match, so a second row for the same Qt key would have no effect. 0 means not
// found, which is why no row may use it as a code.
template <std::size_t N> WORD Lookup(const std::array<KeyCode, N>& table, int key) {
    const auto found = std::find_if(table.begin(), table.end(),
                                    [key](const KeyCode& entry) { return entry.first == key; });
    return found == table.end() ? 0 : found->second;
}

// Ctrl, Alt or Meta held, other than Ctrl+Alt together.
bool IsCommandChord(Qt::KeyboardModifiers modifiers) {
    // The mask drops Shift and the keypad flag, which do not make a command. Ctrl+C is a chord and
    // Ctrl+Alt+E is not, but Ctrl+Alt+Meta is one again, since it equals neither exempt value.
    const Qt::KeyboardModifiers chord =
        modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    return chord != Qt::NoModifier && chord != (Qt::ControlModifier | Qt::AltModifier);
}

} // namespace

WORD VirtualKeyOf(const QKeyEvent& event) {
#ifdef Q_OS_WIN
    // Windows gives the key's own code; synthesised events carry none and take the table.
    if (event.nativeVirtualKey() != 0) {
        return static_cast<WORD>(event.nativeVirtualKey());
    }
#endif
    const int key = event.key();
    // Keypad keys that are neither digits nor operators fall through to the general table: Home
    // with NumLock off gives VK_HOME, and the keypad's Enter gives VK_RETURN.
    if (event.modifiers() & Qt::KeypadModifier) {
        if (key >= Qt::Key_0 && key <= Qt::Key_9) {
            // Both ranges run without gaps, so Key_7 gives VK_NUMPAD0 + 7.
            return static_cast<WORD>(VK_NUMPAD0 + (key - Qt::Key_0));
        }
        if (const WORD code = Lookup(kKeypadKeys, key)) {
            return code;
        }
    }
    // Qt and Windows both number these keys by their ASCII codes, so Key_A is 65 in either. Qt
    // reports the capital's key with or without Shift.
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z)) {
        return static_cast<WORD>(key);
    }
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) {
        // Key_F5 is four past Key_F1 and gives VK_F1 + 4, which is VK_F5.
        return static_cast<WORD>(VK_F1 + (key - Qt::Key_F1));
    }
    if (const WORD code = Lookup(kKeys, key)) {
        return code;
    }
    // An accented letter with a key of its own ends here and gives VK_PACKET, while a dead key
    // that has produced no text yet gives 0.
    return event.text().isEmpty() ? 0 : VK_PACKET;
}

TShiftState ShiftStateOf(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    const int key = event.key();
    TShiftState state = 0;
    // The flags may not yet include the modifier that this very press puts down, so the key is
    // tested as well. Meta has no bit in the result.
    if ((modifiers & Qt::ShiftModifier) || key == Qt::Key_Shift) {
        state |= ssShift;
    }
    if ((modifiers & Qt::ControlModifier) || key == Qt::Key_Control) {
        state |= ssCtrl;
    }
    if ((modifiers & Qt::AltModifier) || key == Qt::Key_Alt) {
        state |= ssAlt;
    }
    return state;
}

std::u32string TypedCharacters(const QKeyEvent& event) {
    // Comes before the switch so that Ctrl+Enter or Alt+Backspace types nothing, though Enter and
    // Backspace alone do.
    if (IsCommandChord(event.modifiers())) {
        return {};
    }
    // These keys are told by their key code, because their text is a control character that the
    // printable test below would drop. Both Enter keys give the same character.
    switch (event.key()) {
    case Qt::Key_Backspace:
        return U"\b";
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return U"\r";
    case Qt::Key_Escape:
        return U"\x1b";
    default:
        break;
    }
    // Converted to whole code points: a character outside the basic plane is two QChars, and
    // neither half would count as printable alone.
    const QList<uint> characters = event.text().toUcs4();
    // One unprintable character refuses the whole text. This is also what keeps out Tab and Delete
    // where the platform gives them a control character as text.
    const bool printable = !characters.isEmpty() &&
                           std::all_of(characters.begin(), characters.end(),
                                       [](uint character) { return QChar::isPrint(character); });
    return printable ? std::u32string(characters.begin(), characters.end()) : std::u32string();
}

// The copy has an accepted flag of its own, so the caller must carry the outcome back to the
// original event. Ask VirtualKeyOf about the original, since a key known only by its text would
// give 0 instead of VK_PACKET here.
QKeyEvent WithoutText(const QKeyEvent& event) {
    return QKeyEvent(event.type(), event.key(), event.modifiers(), event.nativeScanCode(),
                     event.nativeVirtualKey(), event.nativeModifiers(), QString(),
                     event.isAutoRepeat(), static_cast<quint16>(event.count()), event.device());
}
