#include "TApplication.h"

#include <QtGlobal>
#include <gtest/gtest.h>

// Widget tests on the application object itself: it owns the QApplication, so it is made here,
// offscreen, before any test runs.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
