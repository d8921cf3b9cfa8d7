/*
 * Draws sample texts with the layout's default font on coloured grounds and checks pixel by pixel
 * that only the ground and the text colour appear.
 */
#include "Graphics.h"

#include "NamedRow.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

struct TextCase : quorvel::test::NamedRow {
    QString text;
    TColor colour;
    QRgb ground;
};

class LayoutFontTest : public testing::TestWithParam<TextCase> {};

// Every control's font comes from here, the fields' as well: drawn on any ground, the layout's
// font leaves each pixel either untouched or exactly the text colour.
TEST_P(LayoutFontTest, DrawsTextWithoutAntiAliasing) {
    const TextCase& row = GetParam();
    // This format reads back opaque pixels, so they can be compared whole with the ground from
    // qRgb().
    QImage image(200, 20, QImage::Format_RGB32);
    image.fill(row.ground);
    {
        // The enclosing block ends the painter before the pixels are read.
        QPainter painter(&image);
        painter.setFont(ToQFont(TFont{}));
        painter.setPen(ToQColor(row.colour));
        painter.drawText(image.rect(), Qt::AlignLeft | Qt::AlignVCenter, row.text);
    }
    const QRgb text = ToQColor(row.colour).rgb();
    int glyph = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            ASSERT_TRUE(pixel == row.ground || pixel == text)
                << "at " << x << "," << y << ": " << std::hex << pixel;
            glyph += pixel == text;
        }
    }
    // Without this, an image with no text drawn would pass. Ten pixels are asked for each
    // character, spaces included, so "$ %" needs at least 30.
    EXPECT_GE(glyph, 10 * row.text.size());
}

const TextCase kTextCases[] = {
    {"FieldDigitsOnFieldColour", "-2147483648 7FFFFFFF 1011", clWhite, qRgb(51, 85, 153)},
    {"FieldLettersOnFieldColour", "12a Wxyz %$", clWhite, qRgb(51, 85, 153)},
    {"CaptionOnDarkPanel", "Dec Hex Bin", clAqua, qRgb(14, 8, 60)},
    {"PrefixOnLightPanel", "$ %", clWhite, qRgb(140, 125, 241)},
};

INSTANTIATE_TEST_SUITE_P(Texts, LayoutFontTest, testing::ValuesIn(kTextCases),
                         quorvel::test::RowName());

} // namespace
