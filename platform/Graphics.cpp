/*
 * Turns the program's colour numbers and font descriptions into Qt's own types. A colour with the
 * top bit set is looked up in the application's palette; any other is split into its bytes.
 */
#include "Graphics.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QPalette>

namespace {

constexpr TColor kSystemColourFlag = 0x80000000u;

QColor SystemColour(TColor color) {
    const QPalette palette = QGuiApplication::palette();
    switch (color) {
    case clInfoText:
        return palette.color(QPalette::ToolTipText);
    case clInfoBk:
        return palette.color(QPalette::ToolTipBase);
    default:
        return palette.color(QPalette::WindowText);
    }
}

} // namespace

QColor ToQColor(TColor color) {
    if (color & kSystemColourFlag) {
        return SystemColour(color);
    }
    // Red is the lowest byte: 0x0000FF is pure red, 0xFF0000 pure blue.
    return QColor(static_cast<int>(color & 0xFFu), static_cast<int>((color >> 8) & 0xFFu),
                  static_cast<int>((color >> 16) & 0xFFu));
}

QFont ToQFont(const TFont& font) {
    const QString wanted = QString::fromStdString(font.Name);
    QFont result(QFontDatabase::hasFamily(wanted) ? wanted : QStringLiteral("DejaVu Sans"));
    // Only the size counts: -11 and 11 both give 11 pixels.
    result.setPixelSize(font.Height < 0 ? -font.Height : font.Height);
    result.setStyleHint(QFont::SansSerif);
    return result;
}
