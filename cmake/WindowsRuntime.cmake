# What a MinGW-built Qt program needs beside it on Windows, and the emulator that runs the
# cross build's tests under Wine.

# MinGW's own runtime, wherever the compiler keeps it.
set(QUORVEL_MINGW_RUNTIME_DLLS "")
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
        OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
        message(FATAL_ERROR "${CMAKE_CXX_COMPILER} knows no ${dll}")
    endif()
    file(REAL_PATH "${path}" path)
    list(APPEND QUORVEL_MINGW_RUNTIME_DLLS "${path}")
endforeach()

set(QUORVEL_QT_BIN_DIR ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS})
set(QUORVEL_QT_PLUGIN_DIR ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS})

find_program(QUORVEL_WINE wine)
if(CMAKE_CROSSCOMPILING AND NOT CMAKE_CROSSCOMPILING_EMULATOR AND NOT QUORVEL_WINE)
    message(STATUS "Wine is not installed (this Debian release may have none): of the Windows "
                   "build's tests only the checks of its files and packages are built")
endif()
if(CMAKE_CROSSCOMPILING AND NOT CMAKE_CROSSCOMPILING_EMULATOR AND QUORVEL_WINE)
    set(QUORVEL_WINEPREFIX ${CMAKE_BINARY_DIR}/wine-prefix)
    set(wine_path "Z:${QUORVEL_QT_BIN_DIR}")
    foreach(dll IN LISTS QUORVEL_MINGW_RUNTIME_DLLS)
        get_filename_component(dir "${dll}" DIRECTORY)
        if(NOT "Z:${dir}" IN_LIST wine_path)
            list(APPEND wine_path "Z:${dir}")
        endif()
    endforeach()
    set(QUORVEL_WINE_PATH "${wine_path}")
    configure_file(${PROJECT_SOURCE_DIR}/tests/windows/wine-run.sh.in
        ${CMAKE_BINARY_DIR}/wine-run.sh @ONLY
        FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                         WORLD_READ WORLD_EXECUTE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine-run.sh)
endif()
