#pragma once

#include "VirtualKeys.h"

#include <cstdint>
#include <functional>
#include <string>

// The component layer's basic types: the objects, colours, fonts and event signatures that the
// forms and controls share.

class TObject {
public:
    virtual ~TObject() = default;
};

// Modifier keys held while a key goes down.
enum TShiftFlag : unsigned { ssShift = 1u << 0, ssAlt = 1u << 1, ssCtrl = 1u << 2 };
using TShiftState = unsigned;

// Colours are stored BBGGRR: red in the low byte. Values with the top byte 0x80 name a system
// colour, resolved from the running style's palette.
using TColor = uint32_t;
inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clAqua = 0xFFFF00;
inline constexpr TColor clWindowText = 0x80000008;
inline constexpr TColor clInfoText = 0x80000017;
inline constexpr TColor clInfoBk = 0x80000018;

struct TFont {
    std::string Name = "MS Sans Serif";
    int Height = -11; // negative: character height in pixels at 96 dpi
    TColor Color = clWindowText;
};

enum class TAlignment { taLeftJustify, taRightJustify, taCenter };

using TNotifyEvent = std::function<void(TObject* Sender)>;
using TKeyPressEvent = std::function<void(TObject* Sender, char& Key)>;
using TKeyEvent = std::function<void(TObject* Sender, WORD& Key, TShiftState Shift)>;
