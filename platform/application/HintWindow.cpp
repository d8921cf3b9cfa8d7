#include "HintWindow.h"

#include "Graphics.h"

#include <QFontMetrics>
#include <QPainter>
#include <QToolTip>

namespace {

// The classic raised edge of a hint window: the three-dimensional light along the top and left,
// the dark shadow along the bottom and right, in the classic colours of the fields' sunken edge.
const QColor kLight(192, 192, 192);
const QColor kDarkShadow(0, 0, 0);
constexpr int kEdge = 1;
constexpr int kMarginX = 2;
constexpr int kMarginY = 1;

} // namespace

HintWindow::HintWindow()
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput |
                           Qt::WindowDoesNotAcceptFocus),
      background_(ToQColor(clInfoBk)) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFont(QToolTip::font());
}

void HintWindow::SetText(const QString& text) {
    text_ = text;
    setWindowTitle(text);
    resize(sizeHint());
    update();
}

void HintWindow::SetColour(const QColor& background) {
    background_ = background;
    update();
}

QSize HintWindow::sizeHint() const {
    const QFontMetrics metrics = fontMetrics();
    return {metrics.horizontalAdvance(text_) + 2 * (kEdge + kMarginX),
            metrics.height() + 2 * (kEdge + kMarginY)};
}

void HintWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int w = width();
    const int h = height();
    painter.fillRect(rect(), background_);
    painter.fillRect(0, 0, w - kEdge, kEdge, kLight);
    painter.fillRect(0, 0, kEdge, h - kEdge, kLight);
    painter.fillRect(0, h - kEdge, w, kEdge, kDarkShadow);
    painter.fillRect(w - kEdge, 0, kEdge, h, kDarkShadow);
    painter.setPen(ToQColor(clInfoText));
    painter.drawText(
        rect().adjusted(kEdge + kMarginX, kEdge + kMarginY, -kEdge - kMarginX, -kEdge - kMarginY),
        Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text_);
}
