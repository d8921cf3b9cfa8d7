#include "GeometryPrinters.h"
#include "PreQtStart.h"
#include "TApplication.h"
#include "TScreen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <QtGlobal>
#include <gtest/gtest.h>

// The form's coordinates on a desktop whose primary monitor is not at its origin: two offscreen
// monitors, the primary one at 1024,256, right of and lower than the other. The offscreen platform
// adds its monitors in the order of their names, and the first one added is the primary one.
namespace {

class BareForm : public TForm {
public:
    BareForm() { SetClientSize(230, 96); }
};

TEST(Monitors, TheScreenIsThePrimaryMonitor) {
    ASSERT_EQ(QGuiApplication::screens().size(), 2);
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry(), QRect(1024, 256, 1280, 1024));
    EXPECT_EQ(Screen->Width(), 1280);
    EXPECT_EQ(Screen->Height(), 1024);
}

// The placement rule, right edge on the screen's and 26 rows free below, lands on the primary
// monitor, not at the same numbers from the desktop's top-left on the other monitor.
TEST(Monitors, FormPositionCountsFromThePrimaryMonitorsTopLeft) {
    BareForm* form = nullptr;
    Application->CreateForm(form);
    form->OnShow = [form](TObject*) {
        form->SetLeft(Screen->Width() - 230);
        form->SetTop(Screen->Height() - 122);
    };
    QRect shown;
    QScreen* shownOn = nullptr;
    QPoint readBack;
    QTimer::singleShot(0, [&] {
        QWindow* native = form->Surface()->windowHandle();
        if (QTest::qWaitForWindowExposed(native)) {
            shown = native->geometry();
            shownOn = native->screen();
            readBack = QPoint(form->Left(), form->Top());
        }
        form->Close();
    });
    EXPECT_EQ(Application->Run(), 0);

    EXPECT_EQ(shown, QRect(2074, 1158, 230, 96));
    EXPECT_EQ(shownOn, QGuiApplication::primaryScreen());
    EXPECT_EQ(readBack, QPoint(1050, 902));
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" QUORVEL_MONITORS_CONFIG);
    std::optional<QtArguments> qtArguments = StartBeforeQt(argc, argv);
    if (!qtArguments) {
        return 1;
    }
    TApplication application(*qtArguments);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
