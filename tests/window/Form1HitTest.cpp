#include "Form1Layout.h"
#include "NamedRow.h"
#include "PressRecorder.h"
#include "TControl.h"
#include "TLabel.h"
#include "Unit1.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>

namespace {

using quorvel::test::PressRecorder;

// The live main window, shown on the offscreen screen. Every label counts its clicks instead of
// running its handler, so that the hot spots neither minimize nor close the test's application.
class Form1HitTest : public testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<TForm1>();
        for (const QObject* child : form->Surface()->children()) {
            if (TControl* control = TControl::FromWidget(qobject_cast<const QWidget*>(child))) {
                controls[control->Name] = control;
            }
        }
        for (const auto& settings : form1::kControls) {
            if (auto* label = dynamic_cast<TLabel*>(controls.at(settings.Name))) {
                label->OnClick = [this](TObject* sender) {
                    ++clicks[static_cast<TLabel*>(sender)->Name];
                };
            }
        }
        Window()->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Window()));
        Window()->activateWindow();
        QApplication::processEvents();
        qApp->installEventFilter(&recorder);
    }

    void TearDown() override { qApp->removeEventFilter(&recorder); }

    QWidget* Window() const { return form->Surface()->window(); }

    void Click(QPoint point) {
        recorder.firstReceiver = nullptr;
        QTest::mouseClick(Window()->windowHandle(), Qt::LeftButton, {}, point);
    }

    // The control that took the last press, or "" for the bare window. A line edit's inner parts
    // belong to it.
    std::string PressReceiver() const {
        const QWidget* widget = recorder.firstReceiver;
        while (widget != nullptr && TControl::FromWidget(widget) == nullptr) {
            widget = widget->parentWidget();
        }
        const TControl* control = TControl::FromWidget(widget);
        return control == nullptr ? "" : control->Name;
    }

    int TotalClicks() const {
        int total = 0;
        for (const auto& [name, count] : clicks) {
            total += count;
        }
        return total;
    }

    std::unique_ptr<TForm1> form;
    std::map<std::string, TControl*> controls;
    std::map<std::string, int> clicks;
    PressRecorder recorder;
};

// The layout table places every control so that the centre of its own box is its own.
TEST_F(Form1HitTest, EveryControlTakesThePressAtTheCentreOfItsLayoutBox) {
    for (const auto& settings : form1::kControls) {
        const QPoint centre(settings.Left + settings.Width / 2, settings.Top + settings.Height / 2);
        Click(centre);
        EXPECT_EQ(PressReceiver(), settings.Name) << "at " << centre.x() << "," << centre.y();
    }
}

struct HitCase : quorvel::test::NamedRow {
    QPoint point;
    std::string receiver; // "" for the bare window
};

class Form1HitOrderTest : public Form1HitTest, public testing::WithParamInterface<HitCase> {};

TEST_P(Form1HitOrderTest, TheTopmostControlAtThePointTakesTheClick) {
    const HitCase& row = GetParam();
    ASSERT_TRUE(form->Edit1->Focused());
    Click(row.point);
    EXPECT_EQ(PressReceiver(), row.receiver);
    const bool labelTakes =
        controls.contains(row.receiver) && dynamic_cast<TLabel*>(controls[row.receiver]);
    EXPECT_EQ(TotalClicks(), labelTakes ? 1 : 0);
    if (labelTakes) {
        EXPECT_EQ(clicks[row.receiver], 1);
    }
    EXPECT_TRUE(form->Edit1->Focused());
}

const HitCase kHitCases[] = {
    // The title strip, and the hot spots' corners.
    {"TitleStrip", {100, 5}, "Image1"},
    {"MinimizeTopLeftCorner", {210, 2}, "Label7"},
    {"CloseTopLeftCorner", {220, 2}, "Label8"},
    {"CloseBottomRightInTheWindow", {229, 14}, "Label8"},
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

INSTANTIATE_TEST_SUITE_P(Points, Form1HitOrderTest, testing::ValuesIn(kHitCases),
                         quorvel::test::RowName());

} // namespace
