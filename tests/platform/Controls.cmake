add_executable(controls_tests
    TBitmapTest.cpp
    TImageTest.cpp
    TLabelTest.cpp
    ControlsHitTest.cpp
    GraphicsTest.cpp
)
target_link_libraries(controls_tests PRIVATE quorvel_platform_controls quorvel_qt_test_main)
gtest_discover_tests(controls_tests DISCOVERY_MODE PRE_TEST)
