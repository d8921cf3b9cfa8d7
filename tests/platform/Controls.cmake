add_executable(controls_tests
    TBitmapTest.cpp
    TImageTest.cpp
    TLabelTest.cpp
    ControlsHitTest.cpp
    GraphicsTest.cpp
)
target_link_libraries(controls_tests PRIVATE quorvel_platform_controls quorvel_qt_test_main quorvel_test_rows)
gtest_discover_tests(controls_tests DISCOVERY_MODE PRE_TEST)

# What screen readers read of the controls and forms, with the application's descriptions.
add_executable(accessibility_tests AccessibilityTest.cpp)
target_link_libraries(accessibility_tests PRIVATE
    quorvel_platform_controls quorvel_platform_edit quorvel_application_test_main quorvel_test_rows)
gtest_discover_tests(accessibility_tests DISCOVERY_MODE PRE_TEST)
