#include "TImage.h"

#include <QPainter>
#include <QPixmap>

namespace {

class PictureView final : public QWidget {
public:
    void SetPixmap(QPixmap pixmap) {
        pixmap_ = std::move(pixmap);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // On a high-DPI screen the pixels are repeated, never blended, so the lettering stays
        // sharp.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawPixmap(0, 0, pixmap_);
    }

private:
    QPixmap pixmap_;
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
    static_cast<PictureView*>(Widget())->SetPixmap(QPixmap::fromImage(picture_.Image()));
    AdjustToPicture();
}

void TImage::AdjustToPicture() {
    if (autoSize_ && picture_.Width() > 0 && picture_.Height() > 0) {
        SetBounds(Left(), Top(), picture_.Width(), picture_.Height());
    }
}
