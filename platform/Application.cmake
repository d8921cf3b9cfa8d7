# The application object, the screen, forms, hints and the default error box.
add_library(quorvel_platform_application STATIC
    ApplicationTitle.cpp
    CaretBlink.cpp
    ErrorBox.cpp
    HintWindow.cpp
    Hints.cpp
    SignalClose.cpp
    TApplication.cpp
    TForm.cpp
    TScreen.cpp
)
target_include_directories(quorvel_platform_application PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(quorvel_platform_application PUBLIC quorvel_platform_base quorvel_core)
