#pragma once

#include "TControl.h"

#include <optional>

// A text label drawn on its surface. With AutoSize on (the default) the box takes the size of its
// text and keeps its left edge, or its right edge when right-justified; a label with a fixed box
// sets AutoSize off before its bounds. A left press and its release inside the whole box is a
// click, whatever the label draws; the label holds the mouse from the press to the release. Labels
// never take the keyboard focus.
//
// A screen reader reads a label by its accessible name, or else its caption, or else its hint; a
// label with a FocusControl is read as that control's label.
class TLabel : public TControl {
public:
    explicit TLabel(QWidget* parent);

    void SetCaption(const std::string& caption);
    std::string Caption() const { return caption_; }

    void SetFont(const TFont& font);
    const TFont& Font() const { return font_; }

    // Transparent: only the text is drawn, over whatever lies below. Opaque: the box is filled with
    // Color first, or with the surface's own background while no Color is set.
    void SetTransparent(bool transparent);
    void SetColor(TColor color);

    void SetAutoSize(bool autoSize);
    bool AutoSize() const { return autoSize_; }

    void SetAlignment(TAlignment alignment);
    TAlignment Alignment() const { return alignment_; }

    void SetBounds(int left, int top, int width, int height) override;

    TNotifyEvent OnClick;
    void Click() override;

    void SetFocusControl(TControl* control);
    TControl* FocusControl() const;
    std::string AccessibleName() const override;

private:
    void AdjustBounds();

    std::string caption_;
    TFont font_;
    bool autoSize_ = true;
    TAlignment alignment_ = TAlignment::taLeftJustify;
};
