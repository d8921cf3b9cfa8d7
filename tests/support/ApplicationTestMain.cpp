#include "PreQtStart.h"
#include "TApplication.h"

#include <QtGlobal>
#include <gtest/gtest.h>

// Widget tests on the application object itself: it owns the QApplication, so it is made here,
// offscreen, before any test runs.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    std::optional<QtArguments> qtArguments = StartBeforeQt(argc, argv);
    if (!qtArguments) {
        return 1;
    }
    TApplication application(*qtArguments);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
