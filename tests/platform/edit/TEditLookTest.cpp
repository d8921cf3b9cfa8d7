#include "NamedRow.h"
#include "PlatformSkips.h"
#include "TEdit.h"

#include <QImage>
#include <QPainter>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// A ground of the test's own, far from the edge greys and the white text. TColor is 0x00BBGGRR.
constexpr TColor kGroundColor = 0x5A28AA;
// The same colour as kGroundColor with the bytes in the other order: 0xAA is 170, 0x28 is 40 and
// 0x5A is 90. Change both together.
const QColor kGround(170, 40, 90);

class TEditLookTest : public testing::Test {
protected:
    QWidget surface;
    TEdit edit{&surface};

    void SetUp() override {
        TFont font;
        font.Color = clWhite;
        edit.SetFont(font);
        edit.SetColor(kGroundColor);
        edit.SetBounds(32, 24, 147, 21);
    }

    QImage Picture() const { return edit.Widget()->grab().toImage(); }
};

TEST_F(TEditLookTest, TheHeightFollowsTheLayoutFont) {
    if (quorvel::test::kOnWindows) {
        GTEST_SKIP() << quorvel::test::kOffscreenFontsOnWindows;
    }
    EXPECT_EQ(edit.Height(), 21);
    edit.SetBounds(32, 24, 147, 30);
    EXPECT_EQ(edit.Height(), 21);
    EXPECT_EQ(edit.Width(), 147);
}

struct EdgePixel : quorvel::test::NamedRow {
    int x;
    int y;
    QColor colour;
};

// In a picture of 147 by 21 the last column is 146 and the last row 20. The two outer corners
// where light and dark lines meet, bottom left and top right, belong to the white lines.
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
    {"InsideTopLeft", 2, 2, kGround},
    {"InsideBottomRight", 144, 18, kGround},
};

class TEditEdgeTest : public TEditLookTest, public testing::WithParamInterface<EdgePixel> {
protected:
    void SetUp() override {
        if (quorvel::test::kOnWindows) {
            GTEST_SKIP() << quorvel::test::kOffscreenFontsOnWindows;
        }
        TEditLookTest::SetUp();
    }
};

TEST_P(TEditEdgeTest, DrawsAClassicSunkenEdgeAroundItsColour) {
    const EdgePixel& row = GetParam();
    const QImage picture = Picture();
    // The row's coordinates point at the edge only in a picture of exactly this size, so another
    // size ends the test here.
    ASSERT_EQ(picture.size(), QSize(147, 21));
    EXPECT_EQ(picture.pixelColor(row.x, row.y), row.colour)
        << picture.pixelColor(row.x, row.y).name().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Pixels, TEditEdgeTest, testing::ValuesIn(kEdgePixels),
                         quorvel::test::RowName());

TEST_F(TEditLookTest, TheInsideTakesWhateverColourItIsGiven) {
    if (quorvel::test::kOnWindows) {
        GTEST_SKIP() << quorvel::test::kOffscreenFontsOnWindows;
    }
    const struct {
        TColor color;
        QColor drawn;
    } grounds[] = {{0x00FF00, QColor(0, 255, 0)}, {0x102030, QColor(48, 32, 16)}};
    for (const auto& ground : grounds) {
        edit.SetColor(ground.color);
        const QImage picture = Picture();
        EXPECT_EQ(picture.pixelColor(2, 2), ground.drawn) << ground.drawn.name().toStdString();
        EXPECT_EQ(picture.pixelColor(144, 18), ground.drawn) << ground.drawn.name().toStdString();
    }
}

TEST_F(TEditLookTest, TextIsWhiteLeftAlignedVerticallyCentredAndWhole) {
    edit.SetText("2147483647");
    const QImage picture = Picture();
    // Starting values that the first text pixel replaces; bottom stays -1 if there is none.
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
    // Compares the free rows above and below the text within rows 2 to 18. With top 6 and bottom
    // 13 these are 4 and 5, a difference of 1.
    EXPECT_LE(std::abs((top - 2) - (18 - bottom)), 3) << "top " << top << " bottom " << bottom;
}

// A picture below a field, as the skin lies below the converter's fields, that counts its paints.
class PaintCount : public QWidget {
public:
    using QWidget::QWidget;
    int paints = 0;

protected:
    bool event(QEvent* event) override {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return QWidget::event(event);
    }
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), kGround); }
};

// The field paints every pixel of its box itself, so a keystroke repaints the field alone and
// nothing below it: painting the skin under all three fields for each key made typing slower.
TEST(TEditRepaintTest, TypingRepaintsNothingBelowTheField) {
    QWidget window;
    window.resize(230, 96);
    PaintCount below(&window);
    below.setGeometry(0, 0, 230, 96);
    TEdit edit(&window);
    edit.SetBounds(32, 24, 147, 21);
    PaintCount after(&window);
    after.setGeometry(0, 0, 1, 1);
    after.setAttribute(Qt::WA_OpaquePaintEvent);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    edit.Widget()->setFocus();
    QCoreApplication::processEvents();
    below.paints = 0;
    after.paints = 0;

    QTest::keyClicks(edit.Widget(), "123");
    // A later sibling paints after the field in the same flush; being opaque, it paints nothing
    // below it itself.
    after.update();
    ASSERT_TRUE(QTest::qWaitFor([&after] { return after.paints > 0; }));

    EXPECT_EQ(below.paints, 0);
}

} // namespace
