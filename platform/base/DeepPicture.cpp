/*
 * Paints a widget directly or, on a shallow screen, into an off-screen picture that is then drawn
 * onto the widget in one go.
 */
#include "DeepPicture.h"

#include <QPainter>
#include <QScreen>
#include <QWidget>

bool NeedsDeepPicture(const QWidget& widget) {
    const QScreen* screen = widget.screen();
    return screen != nullptr && screen->depth() <= 16;
}

QImage DeepPictureFor(const QWidget& widget) {
    const qreal ratio = widget.devicePixelRatioF();
    // The size is in device pixels: a 100 x 20 widget at ratio 1.5 gets 150 x 30.
    QImage picture(widget.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    return picture;
}

void PaintThroughDeepPicture(QWidget& widget, const std::function<void(QPainter&)>& paint) {
    if (!NeedsDeepPicture(widget)) {
        QPainter painter(&widget);
        paint(painter);
        return;
    }
    QImage picture = DeepPictureFor(widget);
    {
        // The inner block ends this painter before the picture is drawn below.
        QPainter painter(&picture);
        painter.setFont(widget.font());
        paint(painter);
    }
    QPainter(&widget).drawImage(0, 0, picture);
}
