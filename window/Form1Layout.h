#pragma once

#include "Accessibility.h"
#include "Types.h"

#include <array>

// The main window's layout as data: its settings, its controls in creation order (which is also
// their stacking order, the first at the bottom) and the handlers its events are bound to.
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

enum class ControlClass { Image, Label, Edit };

struct ControlSettings {
    const char* Name;
    ControlClass Class;
    int Left, Top, Width, Height;
    // Images and labels
    bool AutoSize = false;
    // Labels
    const char* Caption = "";
    TFont Font = kWindowFont;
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
    // hint; a caption is read as the label of its FocusControl.
    const char* AccessibleName = "";
    TAccessibleRole AccessibleRole = TAccessibleRole::arDefault;
    const char* FocusControl = "";
};

using enum ControlClass;
using enum TAlignment;
using enum TAccessibleRole;

// clang-format off
inline const std::array<ControlSettings, 11> kControls{{
    // The stored box is wider than the picture; AutoSize takes the picture's 229 x 95.
    {.Name = "Image1", .Class = Image, .Left = 0, .Top = 0, .Width = 231, .Height = 95, .AutoSize = true,
     .AccessibleName = "Quorvel 1.0", .AccessibleRole = arGraphic},
    {.Name = "Label1", .Class = Label, .Left = 182, .Top = 26, .Width = 20, .Height = 13, .AutoSize = true,
     .Caption = "Dec", .Font = kCaptionFont, .Transparent = true, .FocusControl = "Edit1"},
    {.Name = "Label2", .Class = Label, .Left = 182, .Top = 52, .Width = 19, .Height = 13, .AutoSize = true,
     .Caption = "Hex", .Font = kCaptionFont, .Transparent = true, .FocusControl = "Edit2"},
    {.Name = "Label3", .Class = Label, .Left = 184, .Top = 74, .Width = 15, .Height = 13, .AutoSize = true,
     .Caption = "Bin", .Font = kCaptionFont, .Transparent = true, .FocusControl = "Edit3"},
    {.Name = "Label5", .Class = Label, .Left = 22, .Top = 52, .Width = 6, .Height = 13, .AutoSize = true,
     .Caption = "$", .Font = kPrefixFont, .Transparent = true, .Alignment = taRightJustify},
    {.Name = "Label6", .Class = Label, .Left = 22, .Top = 76, .Width = 8, .Height = 13, .AutoSize = true,
     .Caption = "%", .Font = kPrefixFont, .Transparent = true, .Alignment = taRightJustify},
    {.Name = "Label7", .Class = Label, .Left = 210, .Top = 2, .Width = 13, .Height = 13, .AutoSize = false,
     .Transparent = true, .Hint = "Get Down!", .ShowHint = true, .AccessibleRole = arPushButton},
    {.Name = "Label8", .Class = Label, .Left = 220, .Top = 2, .Width = 13, .Height = 13, .AutoSize = false,
     .Transparent = true, .Hint = "Close Quorvel", .ShowHint = true, .AccessibleRole = arPushButton},
    {.Name = "Edit1", .Class = Edit, .Left = 32, .Top = 24, .Width = 147, .Height = 21,
     .Font = kFieldFont, .Color = kFieldColor, .TabOrder = 0, .MaxLength = 6, .HideSelection = false,
     .AccessibleName = "Decimal"},
    {.Name = "Edit2", .Class = Edit, .Left = 32, .Top = 48, .Width = 147, .Height = 21,
     .Font = kFieldFont, .Color = kFieldColor, .TabOrder = 1, .MaxLength = 0, .HideSelection = true,
     .AccessibleName = "Hexadecimal"},
    {.Name = "Edit3", .Class = Edit, .Left = 32, .Top = 72, .Width = 147, .Height = 21,
     .Font = kFieldFont, .Color = kFieldColor, .TabOrder = 2, .MaxLength = 0, .HideSelection = true,
     .AccessibleName = "Binary"},
}};
// clang-format on

enum class Event { OnShow, OnChange, OnKeyDown, OnKeyPress, OnClick };

struct EventBinding {
    const char* Control; // "Form1" for the form itself
    Event On;
    const char* Handler;
};

inline constexpr std::array<EventBinding, 12> kBindings{{
    {"Form1", Event::OnShow, "FormShow"},
    {"Edit1", Event::OnChange, "Edit1Change"},
    {"Edit1", Event::OnKeyDown, "Edit1KeyDown"},
    {"Edit1", Event::OnKeyPress, "Edit1KeyPress"},
    {"Edit2", Event::OnChange, "Edit2Change"},
    {"Edit2", Event::OnKeyDown, "Edit1KeyDown"},
    {"Edit2", Event::OnKeyPress, "Edit2KeyPress"},
    {"Edit3", Event::OnChange, "Edit3Change"},
    {"Edit3", Event::OnKeyDown, "Edit1KeyDown"},
    {"Edit3", Event::OnKeyPress, "Edit3KeyPress"},
    {"Label7", Event::OnClick, "Label7Click"},
    {"Label8", Event::OnClick, "Label8Click"},
}};

} // namespace form1
