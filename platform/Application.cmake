# The application object, the screen, forms, hints and the default error box.
add_library(quorvel_platform_application STATIC
    ApplicationTitle.cpp
    CaretBlink.cpp
    DisplayCheck.cpp
    DisplayLoss.cpp
    ErrorBox.cpp
    HintWindow.cpp
    Hints.cpp
    SignalClose.cpp
    TApplication.cpp
    TForm.cpp
    TScreen.cpp
    X11Connection.cpp
    X11WindowHints.cpp
    X11WindowWatch.cpp
)
target_include_directories(quorvel_platform_application PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
# The X connection under Qt's xcb platform: window manager hints and what Qt does not report.
target_link_libraries(quorvel_platform_application PUBLIC quorvel_platform_base quorvel_core)
target_link_libraries(quorvel_platform_application PRIVATE X11::xcb)

# Start-up on real desktops: the platform theme and Qt's own texts in the user's language.
target_sources(quorvel_platform_application PRIVATE PlatformTheme.cpp QtTranslations.cpp)
