/*
 * Checks how a picture control sizes itself and what it paints, with small bitmaps that are built
 * in memory and loaded through the stored-record path. Sizing runs from a table: one parameterized
 * test applies bounds, AutoSize and picture in the order a row asks for, then compares the final
 * box. The painting tests share a fixture whose surface colour does not occur in the checkered
 * picture, so a pixel shows whether the picture or the surface produced it.
 */
#include "TImage.h"

#include "ControlsTestBitmap.h"
#include "NamedRow.h"

#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

using namespace controls_test;

namespace {

TBitmap Bitmap(const TestPicture& picture) {
    TBitmap bitmap;
    bitmap.LoadFromStoredRecord(StoredRecord(BitmapFile(picture)));
    return bitmap;
}

QRect Box(const TControl& control) {
    return {control.Left(), control.Top(), control.Width(), control.Height()};
}

// --- AutoSize ---

struct SizingCase : quorvel::test::NamedRow {
    bool autoSize;
    bool autoSizeAfterPicture;
    bool withPicture;
    QRect expected;
};

class TImageSizingTest : public testing::TestWithParam<SizingCase> {};

// The starting box differs from the 5 by 3 picture in both directions, so a missing or unwanted
// resize shows. An empty picture must leave 231 by 95 alone rather than shrink the box to nothing.
TEST_P(TImageSizingTest, TakesThePictureSizeKeepingLeftAndTop) {
    const SizingCase& row = GetParam();
    QWidget surface;
    TImage image(&surface);
    image.SetBounds(7, 9, 231, 95);
    if (!row.autoSizeAfterPicture) {
        image.SetAutoSize(row.autoSize);
    }
    image.SetPicture(row.withPicture ? Bitmap(PlainPicture(5, 3, qRgb(1, 2, 3))) : TBitmap());
    if (row.autoSizeAfterPicture) {
        image.SetAutoSize(row.autoSize);
    }
    EXPECT_EQ(Box(image), row.expected);
}

const SizingCase kSizingCases[] = {
    {"AutoSizeWithPicture", true, false, true, {7, 9, 5, 3}},
    {"AutoSizeSwitchedOnAfterThePicture", true, true, true, {7, 9, 5, 3}},
    {"AutoSizeWithEmptyPicture", true, false, false, {7, 9, 231, 95}},
    {"NoAutoSize", false, false, true, {7, 9, 231, 95}},
};

INSTANTIATE_TEST_SUITE_P(Pictures, TImageSizingTest, testing::ValuesIn(kSizingCases),
                         quorvel::test::RowName());

// --- Painting ---

constexpr QRgb kSurfaceColour = qRgb(200, 0, 0);

class TImagePaintTest : public testing::Test {
protected:
    TImagePaintTest() : picture_(CheckerPicture(5, 3, qRgb(0, 0, 255), qRgb(0, 255, 0))) {
        QPalette palette = surface_.palette();
        palette.setColor(QPalette::Window, QColor(kSurfaceColour));
        surface_.setPalette(palette);
        surface_.setAutoFillBackground(true);
        surface_.resize(40, 30);
        // The box is larger than the picture, 10 by 8 against 5 by 3, so stretching or centring
        // would change pixels that the tests read.
        image_.SetBounds(4, 6, 10, 8);
        image_.SetPicture(Bitmap(picture_));
    }

    // Indices are stored row by row: (2, 1) in the 5 wide picture reads entry 1 * 5 + 2 = 7.
    QRgb PictureColour(int x, int y) const {
        return picture_.palette[picture_.indices[y * picture_.width + x]];
    }

    QWidget surface_;
    TImage image_{&surface_};
    TestPicture picture_;
};

TEST_F(TImagePaintTest, DrawsOpaqueAtNaturalSizeFromTheTopLeft) {
    const QImage shot = surface_.grab().toImage();
    for (int y = 0; y < image_.Height(); ++y) {
        for (int x = 0; x < image_.Width(); ++x) {
            const bool onPicture = x < picture_.width && y < picture_.height;
            EXPECT_EQ(shot.pixel(image_.Left() + x, image_.Top() + y),
                      onPicture ? PictureColour(x, y) : kSurfaceColour)
                << "at " << x << "," << y;
        }
    }
}

TEST_F(TImagePaintTest, RepeatsPixelsWithoutBlendingAtTwiceTheDensity) {
    constexpr int kRatio = 2;
    QImage shot(image_.Width() * kRatio, image_.Height() * kRatio, QImage::Format_RGB32);
    shot.setDevicePixelRatio(kRatio);
    shot.fill(kSurfaceColour);
    // Rendering the control's own widget puts its corner at (0, 0), so the loops below need no
    // offset by Left and Top.
    image_.Widget()->render(&shot);
    for (int y = 0; y < picture_.height * kRatio; ++y) {
        for (int x = 0; x < picture_.width * kRatio; ++x) {
            // Integer division maps each 2 by 2 block to one picture pixel: device pixel (3, 5)
            // must show picture pixel (1, 2).
            EXPECT_EQ(shot.pixel(x, y), PictureColour(x / kRatio, y / kRatio))
                << "at device pixel " << x << "," << y;
        }
    }
}

} // namespace
