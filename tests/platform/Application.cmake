add_library(quorvel_application_test_main STATIC ${CMAKE_CURRENT_SOURCE_DIR}/../support/ApplicationTestMain.cpp)
target_link_libraries(quorvel_application_test_main PUBLIC
    quorvel_platform_application GTest::gtest Qt6::Widgets Qt6::Test)

add_executable(application_tests
    ApplicationTitleTest.cpp
    ApplicationErrorBoxTest.cpp
    ApplicationRunTest.cpp
    ApplicationStartTest.cpp
    FormTest.cpp
    ScreenTest.cpp
    HintTest.cpp
)
# The visual classes of the display check are the X server's.
target_link_libraries(application_tests PRIVATE quorvel_application_test_main quorvel_test_rows X11::xcb)
gtest_discover_tests(application_tests DISCOVERY_MODE PRE_TEST)

# The caret blink limit on a plain QApplication: the application object would bring a limiter of
# its own that answers the same inputs.
add_executable(caret_blink_tests CaretBlinkTest.cpp)
target_link_libraries(caret_blink_tests PRIVATE
    quorvel_platform_application quorvel_qt_test_main quorvel_test_rows)
gtest_discover_tests(caret_blink_tests DISCOVERY_MODE PRE_TEST)

# Qt's own texts in the user's language, on a plain QApplication.
add_executable(qt_translations_tests QtTranslationsTest.cpp)
target_link_libraries(qt_translations_tests PRIVATE
    quorvel_platform_application quorvel_qt_test_main quorvel_test_rows)
gtest_discover_tests(qt_translations_tests DISCOVERY_MODE PRE_TEST)
