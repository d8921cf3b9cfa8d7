# The windows preset's first step: without Qt for MinGW (the preset's CMAKE_PREFIX_PATH, from
# QUORVEL_QT_MINGW) the build could only fail later, in Qt's own package search, with a page of
# text. A build folder made before keeps the path it was given.
if(NOT CMAKE_PREFIX_PATH)
    message(FATAL_ERROR "QUORVEL_QT_MINGW is not set: scripts/windows.sh builds for Windows")
endif()
