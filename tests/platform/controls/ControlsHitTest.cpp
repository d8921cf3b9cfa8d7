/*
 * Sends mouse and key events to a shown window holding a picture and five labels, and checks which
 * control takes a press and which pairs of press and release count as a click. The fixture's
 * constructor builds the scene, hangs one event filter on the controls' widgets and gives the
 * labels a handler that counts clicks by name. Mouse events go to the window, not to a widget, so
 * Qt's own delivery picks the receiver; the tests then read the recorder and the counts. The
 * constructor waits for the window to be exposed before a test sends anything.
 */
#include "ControlsTestBitmap.h"
#include "Dispatch.h"
#include "NamedRow.h"
#include "PressRecorder.h"
#include "TImage.h"
#include "TLabel.h"

#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>

using namespace controls_test;

namespace {

using quorvel::test::PressRecorder;

// The box is x, y, width and height before any sizing to text, so {60, 4, 20, 12} covers columns
// 60 to 79 and rows 4 to 15.
struct LabelSetting {
    const char* name;
    QRect box;
    std::string caption;
    TAlignment alignment;
    bool autoSize;
};

// A picture smaller than its stored box and labels laid over it in ways that show the hit-test
// order, on a shown surface larger than the picture. Every label counts its clicks.
//
//   Lower and Upper overlap in columns 70-79; Upper, created later, lies above.
//   Edge starts past the picture and reaches past the surface's right edge.
//   Caption keeps its left edge and Prefix its right edge when they size to their text.
class ControlsHitTest : public testing::Test {
protected:
    ControlsHitTest() {
        surface_.resize(120, 80);
        image_ = std::make_unique<TImage>(&surface_);
        image_->Name = "Picture";
        image_->SetBounds(0, 0, 130, 90);
        // The 130 x 90 box gives way to the picture's 100 x 60 once the picture is set, so column
        // 100 and row 60 are the first that belong to the bare surface.
        image_->SetAutoSize(true);
        TBitmap picture;
        picture.LoadFromStoredRecord(
            StoredRecord(BitmapFile(PlainPicture(100, 60, qRgb(40, 34, 81)))));
        image_->SetPicture(std::move(picture));
        Watch(*image_);

        const LabelSetting settings[] = {
            {"Lower", {60, 4, 20, 12}, "", TAlignment::taLeftJustify, false},
            {"Upper", {70, 4, 20, 12}, "", TAlignment::taLeftJustify, false},
            {"Edge", {110, 4, 20, 12}, "", TAlignment::taLeftJustify, false},
            {"Caption", {10, 30, 20, 13}, "Abc", TAlignment::taLeftJustify, true},
            {"Prefix", {30, 44, 6, 13}, "$", TAlignment::taRightJustify, true},
        };
        for (const LabelSetting& setting : settings) {
            auto label = std::make_unique<TLabel>(&surface_);
            label->Name = setting.name;
            // Autosize and alignment come before the caption, so that both are in place when the
            // label sizes to its text: Prefix keeps its right edge at column 35 and moves its left
            // one.
            label->SetAutoSize(setting.autoSize);
            label->SetAlignment(setting.alignment);
            label->SetTransparent(true);
            label->SetBounds(setting.box.x(), setting.box.y(), setting.box.width(),
                             setting.box.height());
            label->SetCaption(setting.caption);
            label->OnClick = [this](TObject* sender) {
                ++clicks_[static_cast<TLabel*>(sender)->Name];
            };
            Watch(*label);
            labels_[setting.name] = std::move(label);
        }

        // A focused field, to show that clicks on the controls leave the focus where it is.
        field_.setParent(&surface_);
        field_.setGeometry(10, 62, 80, 16);
        surface_.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&surface_));
        surface_.activateWindow();
        field_.setFocus();
    }

    // The map stores the name as it is at this moment, so Name must be set before this call.
    void Watch(const TControl& control) {
        control.Widget()->installEventFilter(&recorder_);
        names_[control.Widget()] = control.Name;
    }

    QWindow* Window() { return surface_.windowHandle(); }

    // The name of the control that took the press, or "" for the bare surface.
    std::string PressReceiver() const {
        const auto found = names_.find(recorder_.firstReceiver);
        return found == names_.end() ? "" : found->second;
    }

    int TotalClicks() const {
        int total = 0;
        for (const auto& [name, count] : clicks_) {
            total += count;
        }
        return total;
    }

    // Declared before the controls and the field, so it is destroyed after them. A Qt parent
    // deletes the children it still has, and field_ is a plain member that must not be deleted
    // that way.
    QWidget surface_;
    std::unique_ptr<TImage> image_;
    std::map<std::string, std::unique_ptr<TLabel>> labels_;
    QLineEdit field_;
    PressRecorder recorder_;
    std::map<const QWidget*, std::string> names_;
    std::map<std::string, int> clicks_;
};

// --- Which control takes a click ---

struct HitCase : quorvel::test::NamedRow {
    QPoint point;
    std::string receiver; // "" for the bare surface
};

class ControlsHitOrderTest : public ControlsHitTest, public testing::WithParamInterface<HitCase> {};

TEST_P(ControlsHitOrderTest, TheTopmostBoxHoldingThePointTakesTheClick) {
    const HitCase& row = GetParam();
    QTest::mouseClick(Window(), Qt::LeftButton, {}, row.point);
    EXPECT_EQ(PressReceiver(), row.receiver);
    // The picture and the bare surface are no labels, so for them no click at all may be counted.
    const bool labelTakes = labels_.contains(row.receiver);
    EXPECT_EQ(TotalClicks(), labelTakes ? 1 : 0);
    if (labelTakes) {
        EXPECT_EQ(clicks_[row.receiver], 1);
    }
    EXPECT_TRUE(field_.hasFocus());
}

// The rows stand on both sides of the box edges: Upper's last column is 70 + 20 - 1 = 89, so
// column 89 is its own and column 90 is the picture's.
const HitCase kHitCases[] = {
    // Along row 8 through both overlapping boxes.
    {"PictureLeftOfLower", {59, 8}, "Picture"},
    {"LowerFirstColumn", {60, 8}, "Lower"},
    {"LowerLastOwnColumn", {69, 8}, "Lower"},
    {"FirstSharedColumnGoesToTheLaterBox", {70, 8}, "Upper"},
    {"LastSharedColumn", {79, 8}, "Upper"},
    {"UpperLastColumn", {89, 8}, "Upper"},
    {"PictureRightOfUpper", {90, 8}, "Picture"},
    // Down column 65, column 75 and column 85.
    {"AboveLower", {65, 3}, "Picture"},
    {"LowerTopRow", {65, 4}, "Lower"},
    {"LowerBottomRow", {65, 15}, "Lower"},
    {"BelowLower", {65, 16}, "Picture"},
    {"SharedBottomRow", {75, 15}, "Upper"},
    {"BelowTheSharedColumns", {75, 16}, "Picture"},
    {"AboveUpper", {85, 3}, "Picture"},
    {"UpperTopRow", {85, 4}, "Upper"},
    {"UpperBottomRow", {85, 15}, "Upper"},
    {"BelowUpper", {85, 16}, "Picture"},
    // Past the picture, which is smaller than its stored box, and past the surface.
    {"ColumnPastThePicture", {100, 30}, ""},
    {"RowPastThePicture", {50, 60}, ""},
    {"AboveTheBoxPastThePicture", {115, 3}, ""},
    {"BoxPastThePicture", {110, 8}, "Edge"},
    {"LastColumnInTheSurface", {119, 8}, "Edge"},
    {"BoxPastTheSurfaceEdge", {121, 8}, ""},
    // Labels sized to their text take their own points, ahead of the picture.
    {"CaptionByItsLeftEdge", {12, 36}, "Caption"},
    {"PrefixByItsRightEdge", {34, 50}, "Prefix"},
    {"PictureLeftOfPrefix", {20, 50}, "Picture"},
};

INSTANTIATE_TEST_SUITE_P(Points, ControlsHitOrderTest, testing::ValuesIn(kHitCases),
                         quorvel::test::RowName());

// --- The click rule ---

TEST_F(ControlsHitTest, ReleaseOverTheLaterBoxStillClicksTheOneThatTookThePress) {
    // Column 75 is still inside Lower's box, though Upper covers it there. Qt keeps sending mouse
    // events to the widget that took the press, so Lower gets the release.
    QTest::mousePress(Window(), Qt::LeftButton, {}, {65, 8});
    QTest::mouseMove(Window(), {75, 8});
    QTest::mouseRelease(Window(), Qt::LeftButton, {}, {75, 8});
    EXPECT_EQ(clicks_["Lower"], 1);
    EXPECT_EQ(clicks_["Upper"], 0);
}

TEST_F(ControlsHitTest, ReleaseOutsideTheBoxIsNoClick) {
    // The first three points miss Lower by a single row or column; the fourth lies in Upper, which
    // must not click either because it never had the press.
    const QPoint outside[] = {{65, 16}, {59, 8}, {65, 3}, {85, 8}, {30, 40}};
    for (const QPoint& release : outside) {
        QTest::mousePress(Window(), Qt::LeftButton, {}, {65, 8});
        QTest::mouseMove(Window(), release);
        QTest::mouseRelease(Window(), Qt::LeftButton, {}, release);
    }
    EXPECT_EQ(TotalClicks(), 0);
}

TEST_F(ControlsHitTest, PressOutsideAndReleaseInsideIsNoClick) {
    // Row 20 lies below Lower, whose last row is 15, so the picture takes the press and keeps the
    // mouse until the release.
    QTest::mousePress(Window(), Qt::LeftButton, {}, {65, 20});
    QTest::mouseMove(Window(), {65, 8});
    QTest::mouseRelease(Window(), Qt::LeftButton, {}, {65, 8});
    EXPECT_EQ(TotalClicks(), 0);
}

TEST_F(ControlsHitTest, ReturningInsideBeforeTheReleaseClicks) {
    QTest::mousePress(Window(), Qt::LeftButton, {}, {65, 8});
    QTest::mouseMove(Window(), {65, 40});
    QTest::mouseMove(Window(), {62, 12});
    QTest::mouseRelease(Window(), Qt::LeftButton, {}, {62, 12});
    EXPECT_EQ(clicks_["Lower"], 1);
}

TEST_F(ControlsHitTest, OtherButtonsDoNothing) {
    for (const Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        QTest::mouseClick(Window(), button, {}, {65, 8});
        QTest::mouseClick(Window(), button, {}, {85, 8});
    }
    EXPECT_EQ(TotalClicks(), 0);
}

TEST_F(ControlsHitTest, EachClickRunsTheHandlerOnce) {
    QTest::mouseClick(Window(), Qt::LeftButton, {}, {85, 8});
    QTest::mouseClick(Window(), Qt::LeftButton, {}, {86, 9});
    EXPECT_EQ(clicks_["Upper"], 2);
    EXPECT_EQ(TotalClicks(), 2);
}

TEST_F(ControlsHitTest, AFailingHandlerReachesTheErrorHandler) {
    std::string reported;
    SetExceptionHandler([&reported](std::exception_ptr error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            reported = e.what();
        }
    });
    labels_["Upper"]->OnClick = [](TObject*) { throw std::runtime_error("click failed"); };
    QTest::mouseClick(Window(), Qt::LeftButton, {}, {85, 8});
    // The handler refers to the local string, so it must be gone before the test returns.
    SetExceptionHandler(nullptr);
    EXPECT_EQ(reported, "click failed");
}

TEST_F(ControlsHitTest, TabNeverStopsOnAControl) {
    // The field is the only widget here that Tab may stop at, so the focus comes round to it
    // again; a control that accepted Tab would take it.
    QTest::keyClick(&field_, Qt::Key_Tab);
    EXPECT_TRUE(field_.hasFocus());
}

} // namespace
