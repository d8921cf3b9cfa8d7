#pragma once

#include "AccessibleRole.h"
#include "Types.h"

#include <array>
#include <string_view>

// The main window's layout as data: its settings and its controls in creation order (which is
// also their stacking order, the first at the bottom). The handlers are bound in Unit1.cpp.
namespace form1 {

inline constexpr int kDesignPixelsPerInch = 96;

struct FormSettings {
    int ClientWidth;
    int ClientHeight;
    TColor Color;
    const char* Caption;
    TFont Font;
    int Left;
    int Top;
};

// The window font: only the hot spots use it, and they draw no text.
inline const TFont kWindowFont{"MS Sans Serif", -11, clWindowText};
inline const TFont kCaptionFont{"MS Sans Serif", -11, clAqua};
inline const TFont kPrefixFont{"MS Sans Serif", -11, clWhite};
inline const TFont kFieldFont{"MS Sans Serif", -11, clWhite};
inline constexpr TColor kFieldColor = 10048819; // RGB (51, 85, 153)

inline const FormSettings kForm{230, 96, clBlack, "Form1", kWindowFont, 199, 103};

struct ControlSettings {
    const char* Name; // also the main window's member that holds the control
    int Left, Top, Width, Height;
    // Images and labels
    bool AutoSize = false;
    // Labels
    const char* Caption = "";
    const TFont* Font = &kWindowFont;
    bool Transparent = false;
    TAlignment Alignment = TAlignment::taLeftJustify;
    const char* Hint = "";
    bool ShowHint = false;
    // Edits
    TColor Color = clWhite;
    int TabOrder = 0;
    int MaxLength = 0;
    bool HideSelection = true;
    // What a screen reader reads. A label without a name is read by its caption, or else by its
    // hint; a caption is read as the label of its FocusControl, a field named in the layout.
    const char* AccessibleName = "";
    TAccessibleRole AccessibleRole = TAccessibleRole::arDefault;
    const char* FocusControl = "";
};

using enum TAlignment;
using enum TAccessibleRole;

// clang-format off
inline constexpr std::array<ControlSettings, 11> kControls{{
    // The stored box is wider than the picture; AutoSize takes the picture's 229 x 95.
    {.Name = "Image1", .Left = 0, .Top = 0, .Width = 231, .Height = 95, .AutoSize = true,
     .AccessibleName = "Quorvel 1.0", .AccessibleRole = arGraphic},
    {.Name = "Label1", .Left = 182, .Top = 26, .Width = 20, .Height = 13, .AutoSize = true,
     .Caption = "Dec", .Font = &kCaptionFont, .Transparent = true, .FocusControl = "Edit1"},
    {.Name = "Label2", .Left = 182, .Top = 52, .Width = 19, .Height = 13, .AutoSize = true,
     .Caption = "Hex", .Font = &kCaptionFont, .Transparent = true, .FocusControl = "Edit2"},
    {.Name = "Label3", .Left = 184, .Top = 74, .Width = 15, .Height = 13, .AutoSize = true,
     .Caption = "Bin", .Font = &kCaptionFont, .Transparent = true, .FocusControl = "Edit3"},
    {.Name = "Label5", .Left = 22, .Top = 52, .Width = 6, .Height = 13, .AutoSize = true,
     .Caption = "$", .Font = &kPrefixFont, .Transparent = true, .Alignment = taRightJustify},
    {.Name = "Label6", .Left = 22, .Top = 76, .Width = 8, .Height = 13, .AutoSize = true,
     .Caption = "%", .Font = &kPrefixFont, .Transparent = true, .Alignment = taRightJustify},
    {.Name = "Label7", .Left = 210, .Top = 2, .Width = 13, .Height = 13, .AutoSize = false,
     .Transparent = true, .Hint = "Get Down!", .ShowHint = true, .AccessibleRole = arPushButton},
    {.Name = "Label8", .Left = 220, .Top = 2, .Width = 13, .Height = 13, .AutoSize = false,
     .Transparent = true, .Hint = "Close Quorvel", .ShowHint = true, .AccessibleRole = arPushButton},
    {.Name = "Edit1", .Left = 32, .Top = 24, .Width = 147, .Height = 21,
     .Font = &kFieldFont, .Color = kFieldColor, .TabOrder = 0, .MaxLength = 6, .HideSelection = false,
     .AccessibleName = "Decimal"},
    {.Name = "Edit2", .Left = 32, .Top = 48, .Width = 147, .Height = 21,
     .Font = &kFieldFont, .Color = kFieldColor, .TabOrder = 1, .MaxLength = 0, .HideSelection = true,
     .AccessibleName = "Hexadecimal"},
    {.Name = "Edit3", .Left = 32, .Top = 72, .Width = 147, .Height = 21,
     .Font = &kFieldFont, .Color = kFieldColor, .TabOrder = 2, .MaxLength = 0, .HideSelection = true,
     .AccessibleName = "Binary"},
}};
// clang-format on

// Every caption's FocusControl names a control of the layout.
consteval bool FocusControlsNamed() {
    for (const ControlSettings& caption : kControls) {
        const std::string_view named = caption.FocusControl;
        bool found = named.empty();
        for (const ControlSettings& settings : kControls) {
            found = found || settings.Name == named;
        }
        if (!found) {
            return false;
        }
    }
    return true;
}
static_assert(FocusControlsNamed());

// The row of the control named `name`; a name the layout lacks does not compile.
consteval const ControlSettings& Control(std::string_view name) {
    for (const ControlSettings& settings : kControls) {
        if (settings.Name == name) {
            return settings;
        }
    }
    throw "no control of this name in the layout";
}

} // namespace form1
