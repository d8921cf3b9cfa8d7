#pragma once

#include "TBitmap.h"
#include "TControl.h"

// A picture control: draws its bitmap opaque at its natural size from the top-left corner. With
// AutoSize on, a picture with both a width and a height resizes the control to it, keeping the
// left and top edges. It takes no events and never the focus; the mouse goes on to the surface.
class TImage : public TControl {
public:
    explicit TImage(QWidget* parent);

    void SetAutoSize(bool autoSize);
    bool AutoSize() const { return autoSize_; }

    void SetPicture(TBitmap picture);
    const TBitmap& Picture() const { return picture_; }

private:
    void AdjustToPicture();

    TBitmap picture_;
    bool autoSize_ = false;
};
