#include "TImage.h"

#include <QPainter>

namespace {

// Paints the 8-bit picture itself: a 32-bit pixmap made from it would hold four times its pixels
// for as long as the window lives, while painting reads the colour table a row at a time.
class PictureView final : public QWidget {
public:
    void SetImage(QImage image) {
        image_ = std::move(image);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // On a high-DPI screen the pixels are repeated, never blended, so the lettering stays
        // sharp.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(0, 0, image_);
    }

private:
    QImage image_;
};

} // namespace

TImage::TImage(QWidget* parent) : TControl(parent, new PictureView) {
    Widget()->setFocusPolicy(Qt::NoFocus);
    Widget()->show();
}

void TImage::SetAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    AdjustToPicture();
}

void TImage::SetPicture(TBitmap picture) {
    picture_ = std::move(picture);
    static_cast<PictureView*>(Widget())->SetImage(picture_.Image());
    AdjustToPicture();
}

void TImage::AdjustToPicture() {
    if (autoSize_ && picture_.Width() > 0 && picture_.Height() > 0) {
        SetBounds(Left(), Top(), picture_.Width(), picture_.Height());
    }
}
