#include "ControlsTestBitmap.h"
#include "Dispatch.h"
#include "TImage.h"
#include "TLabel.h"

#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <vector>

using namespace controls_test;

namespace {

// Remembers which widget a mouse press reached first, before any propagation to the surface.
class PressRecorder : public QObject {
public:
    const QWidget* firstReceiver = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress && firstReceiver == nullptr) {
            firstReceiver = static_cast<QWidget*>(watched);
        }
        return false;
    }
};

struct LabelSetting {
    const char* name;
    QRect box;
    std::string caption;
    TAlignment alignment;
    bool autoSize;
};

// The picture and the labels of the converter window, in the order it creates them, on a shown
// surface of the window's size. Every label counts its clicks.
class ControlsHitTest : public testing::Test {
protected:
    ControlsHitTest() {
        surface_.resize(230, 96);
        image_ = std::make_unique<TImage>(&surface_);
        image_->Name = "Image1";
        image_->SetBounds(0, 0, 231, 95);
        image_->SetAutoSize(true);
        TBitmap skin;
        skin.LoadFromStoredRecord(
            StoredRecord(BitmapFile(PlainPicture(229, 95, qRgb(40, 34, 81)))));
        image_->SetPicture(std::move(skin));
        Watch(*image_);

        const LabelSetting settings[] = {
            {"Label1", {182, 26, 20, 13}, "Dec", TAlignment::taLeftJustify, true},
            {"Label2", {182, 52, 19, 13}, "Hex", TAlignment::taLeftJustify, true},
            {"Label3", {184, 74, 15, 13}, "Bin", TAlignment::taLeftJustify, true},
            {"Label5", {22, 52, 6, 13}, "$", TAlignment::taRightJustify, true},
            {"Label6", {22, 76, 8, 13}, "%", TAlignment::taRightJustify, true},
            {"Label7", {210, 2, 13, 13}, "", TAlignment::taLeftJustify, false},
            {"Label8", {220, 2, 13, 13}, "", TAlignment::taLeftJustify, false},
        };
        for (const LabelSetting& setting : settings) {
            auto label = std::make_unique<TLabel>(&surface_);
            label->Name = setting.name;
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
            labels_.push_back(std::move(label));
        }

        // A focused field, to show that clicks on the controls leave the focus where it is.
        field_.setParent(&surface_);
        field_.setGeometry(32, 24, 147, 21);
        surface_.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&surface_));
        surface_.activateWindow();
        field_.setFocus();
    }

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

    QWidget surface_;
    std::unique_ptr<TImage> image_;
    std::vector<std::unique_ptr<TLabel>> labels_;
    QLineEdit field_;
    PressRecorder recorder_;
    std::map<const QWidget*, std::string> names_;
    std::map<std::string, int> clicks_;
};

// --- Which control takes a click ---

struct HitCase {
    const char* name;
    QPoint point;
    std::string receiver; // "" for the bare surface
};

void PrintTo(const HitCase& row, std::ostream* out) {
    *out << row.name;
}

class ControlsHitOrderTest : public ControlsHitTest, public testing::WithParamInterface<HitCase> {};

TEST_P(ControlsHitOrderTest, TheTopmostBoxHoldingThePointTakesTheClick) {
    const HitCase& row = GetParam();
    QTest::mouseClick(Window(), Qt::LeftButton, {}, row.point);
    EXPECT_EQ(PressReceiver(), row.receiver);
    const bool labelTakes = row.receiver.rfind("Label", 0) == 0;
    EXPECT_EQ(TotalClicks(), labelTakes ? 1 : 0);
    if (labelTakes) {
        EXPECT_EQ(clicks_[row.receiver], 1);
    }
    EXPECT_TRUE(field_.hasFocus());
}

const HitCase kHitCases[] = {
    // Along row 8 through both hot spots.
    {"PictureLeftOfMinimize", {209, 8}, "Image1"},
    {"MinimizeFirstColumn", {210, 8}, "Label7"},
    {"MinimizeLastOwnColumn", {219, 8}, "Label7"},
    {"SharedColumnsGoToClose", {220, 8}, "Label8"},
    {"LastSharedColumn", {222, 8}, "Label8"},
    {"CloseLastColumnInTheWindow", {229, 8}, "Label8"},
    // Down column 215 and column 225.
    {"AboveMinimize", {215, 1}, "Image1"},
    {"MinimizeTopRow", {215, 2}, "Label7"},
    {"MinimizeBottomRow", {215, 14}, "Label7"},
    {"BelowMinimize", {215, 15}, "Image1"},
    {"AboveClose", {225, 1}, "Image1"},
    {"CloseTopRow", {225, 2}, "Label8"},
    {"CloseBottomRow", {225, 14}, "Label8"},
    {"BelowClose", {225, 15}, "Image1"},
    // Past the picture, and past the window where the close box reaches.
    {"ColumnPastThePictureAboveClose", {229, 1}, ""},
    {"ColumnPastThePictureBelowClose", {229, 50}, ""},
    {"RowPastThePicture", {100, 95}, ""},
    {"CloseBoxPastTheWindowEdge", {231, 8}, ""},
    // The captions and prefixes take their own points, ahead of the picture.
    {"DecCaption", {184, 32}, "Label1"},
    {"DollarPrefix", {26, 58}, "Label5"},
    {"PercentPrefix", {29, 82}, "Label6"},
    {"PictureLeftOfDollar", {10, 58}, "Image1"},
};

INSTANTIATE_TEST_SUITE_P(Points, ControlsHitOrderTest, testing::ValuesIn(kHitCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- The click rule ---

TEST_F(ControlsHitTest, ReleaseOverTheLaterHotSpotStillClicksTheOneThatTookThePress) {
    QTest::mousePress(Window(), Qt::LeftButton, {}, {215, 8});
    QTest::mouseMove(Window(), {221, 8});
    QTest::mouseRelease(Window(), Qt::LeftButton, {}, {221, 8});
    EXPECT_EQ(clicks_["Label7"], 1);
    EXPECT_EQ(clicks_["Label8"], 0);
}

TEST_F(ControlsHitTest, ReleaseOutsideTheBoxIsNoClick) {
    const QPoint outside[] = {{215, 15}, {209, 8}, {215, 1}, {100, 50}};
    for (const QPoint& release : outside) {
        QTest::mousePress(Window(), Qt::LeftButton, {}, {215, 8});
        QTest::mouseMove(Window(), release);
        QTest::mouseRelease(Window(), Qt::LeftButton, {}, release);
    }
    EXPECT_EQ(TotalClicks(), 0);
}

TEST_F(ControlsHitTest, PressOutsideAndReleaseInsideIsNoClick) {
    QTest::mousePress(Window(), Qt::LeftButton, {}, {215, 20});
    QTest::mouseMove(Window(), {215, 8});
    QTest::mouseRelease(Window(), Qt::LeftButton, {}, {215, 8});
    EXPECT_EQ(TotalClicks(), 0);
}

TEST_F(ControlsHitTest, ReturningInsideBeforeTheReleaseClicks) {
    QTest::mousePress(Window(), Qt::LeftButton, {}, {215, 8});
    QTest::mouseMove(Window(), {215, 40});
    QTest::mouseMove(Window(), {212, 12});
    QTest::mouseRelease(Window(), Qt::LeftButton, {}, {212, 12});
    EXPECT_EQ(clicks_["Label7"], 1);
}

TEST_F(ControlsHitTest, OtherButtonsDoNothing) {
    for (const Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        QTest::mouseClick(Window(), button, {}, {215, 8});
        QTest::mouseClick(Window(), button, {}, {225, 8});
    }
    EXPECT_EQ(TotalClicks(), 0);
}

TEST_F(ControlsHitTest, EachClickRunsTheHandlerOnce) {
    QTest::mouseClick(Window(), Qt::LeftButton, {}, {225, 8});
    QTest::mouseClick(Window(), Qt::LeftButton, {}, {226, 9});
    EXPECT_EQ(clicks_["Label8"], 2);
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
    labels_.back()->OnClick = [](TObject*) { throw std::runtime_error("close failed"); };
    QTest::mouseClick(Window(), Qt::LeftButton, {}, {225, 8});
    SetExceptionHandler(nullptr);
    EXPECT_EQ(reported, "close failed");
}

TEST_F(ControlsHitTest, TabNeverStopsOnAControl) {
    QTest::keyClick(&field_, Qt::Key_Tab);
    EXPECT_TRUE(field_.hasFocus());
}

} // namespace
