add_executable(edit_tests
    EditKeysTest.cpp
    TEditContextMenuTest.cpp
    TEditContractTest.cpp
    TEditDropTest.cpp
    TEditFocusTest.cpp
    TEditKeyTest.cpp
    TEditLimitTest.cpp
    TEditLookTest.cpp
    TEditPasteTest.cpp
    TEditUndoTest.cpp
)
target_link_libraries(edit_tests PRIVATE quorvel_platform_edit quorvel_qt_test_main quorvel_test_rows)
gtest_discover_tests(edit_tests DISCOVERY_MODE PRE_TEST)
