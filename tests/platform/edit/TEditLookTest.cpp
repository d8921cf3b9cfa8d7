#include "TEdit.h"

#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

constexpr TColor kFieldColour = 10048819; // RGB (51, 85, 153)

class TEditLookTest : public testing::Test {
protected:
    QWidget surface;
    TEdit edit{&surface};

    void SetUp() override {
        TFont font;
        font.Color = clWhite;
        edit.SetFont(font);
        edit.SetColor(kFieldColour);
        edit.SetBounds(32, 24, 147, 21);
    }

    QImage Picture() const { return edit.Widget()->grab().toImage(); }
};

TEST_F(TEditLookTest, TheHeightFollowsTheLayoutFont) {
    EXPECT_EQ(edit.Height(), 21);
    edit.SetBounds(32, 24, 147, 30);
    EXPECT_EQ(edit.Height(), 21);
    EXPECT_EQ(edit.Width(), 147);
}

struct EdgePixel {
    const char* name;
    int x;
    int y;
    QColor colour;
};

void PrintTo(const EdgePixel& row, std::ostream* out) {
    *out << row.name;
}

const EdgePixel kEdgePixels[] = {
    {"OuterTop", 70, 0, QColor(128, 128, 128)},
    {"OuterLeft", 0, 10, QColor(128, 128, 128)},
    {"InnerTop", 70, 1, QColor(0, 0, 0)},
    {"InnerLeft", 1, 10, QColor(0, 0, 0)},
    {"OuterBottom", 70, 20, QColor(255, 255, 255)},
    {"OuterRight", 146, 10, QColor(255, 255, 255)},
    {"OuterBottomLeftCorner", 0, 20, QColor(255, 255, 255)},
    {"OuterTopRightCorner", 146, 0, QColor(255, 255, 255)},
    {"InnerBottom", 70, 19, QColor(192, 192, 192)},
    {"InnerRight", 145, 10, QColor(192, 192, 192)},
    {"InsideTopLeft", 2, 2, QColor(51, 85, 153)},
    {"InsideBottomRight", 144, 18, QColor(51, 85, 153)},
};

class TEditEdgeTest : public TEditLookTest, public testing::WithParamInterface<EdgePixel> {};

TEST_P(TEditEdgeTest, DrawsAClassicSunkenEdgeAroundTheFieldColour) {
    const EdgePixel& row = GetParam();
    const QImage picture = Picture();
    ASSERT_EQ(picture.size(), QSize(147, 21));
    EXPECT_EQ(picture.pixelColor(row.x, row.y), row.colour)
        << picture.pixelColor(row.x, row.y).name().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Pixels, TEditEdgeTest, testing::ValuesIn(kEdgePixels),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TEditLookTest, TextIsWhiteLeftAlignedVerticallyCentredAndWhole) {
    edit.SetText("2147483647");
    const QImage picture = Picture();
    int top = picture.height();
    int bottom = -1;
    int left = picture.width();
    for (int y = 2; y < picture.height() - 2; ++y) {
        for (int x = 2; x < picture.width() - 2; ++x) {
            // Text pixels: anything clearly lighter than the field colour.
            if (qGray(picture.pixel(x, y)) > 160) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                left = std::min(left, x);
            }
        }
    }
    ASSERT_GE(bottom, 0) << "no text drawn";
    EXPECT_LE(left, 6);
    // Digits stand 8 pixels tall at this size; they must not touch the edge.
    EXPECT_GE(bottom - top + 1, 7);
    EXPECT_GT(top, 2);
    EXPECT_LT(bottom, 18);
    EXPECT_LE(std::abs((top - 2) - (18 - bottom)), 3) << "top " << top << " bottom " << bottom;
}

} // namespace
