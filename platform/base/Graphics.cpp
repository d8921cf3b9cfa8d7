#include "Graphics.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QPalette>
#include <map>
#include <string>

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

// Asking the font database costs about a millisecond each time (fontconfig substitution and the
// sorted family list); every control of a form asks for the same face, so ask once per name.
QString FamilyFor(const std::string& name) {
    static std::map<std::string, QString> chosen;
    auto known = chosen.find(name);
    if (known == chosen.end()) {
        const QString wanted = QString::fromStdString(name);
        known = chosen
                    .emplace(name, QFontDatabase::hasFamily(wanted) ? wanted
                                                                    : QStringLiteral("DejaVu Sans"))
                    .first;
    }
    return known->second;
}

} // namespace

QColor ToQColor(TColor color) {
    if (color & kSystemColourFlag) {
        return SystemColour(color);
    }
    return QColor(static_cast<int>(color & 0xFFu), static_cast<int>((color >> 8) & 0xFFu),
                  static_cast<int>((color >> 16) & 0xFFu));
}

QFont ToQFont(const TFont& font) {
    QFont result(FamilyFor(font.Name));
    result.setPixelSize(font.Height < 0 ? -font.Height : font.Height);
    result.setStyleHint(QFont::SansSerif);
    // Field text is 8-bit and the face covers Latin-1: looking through other fonts for a glyph
    // it lacks (a control character) would only cost time, a lot of it on a long paste.
    // The layout's faces are bitmap fonts, drawn unsmoothed: every glyph pixel is exactly the
    // control's font colour, in the captions as in the fields.
    result.setStyleStrategy(
        static_cast<QFont::StyleStrategy>(QFont::NoFontMerging | QFont::NoAntialias));
    return result;
}
