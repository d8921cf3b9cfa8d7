# GoogleTest for a cross build, from the source Debian's libgtest-dev ships: Debian packages
# it for the build machine only. Gives the same targets as find_package(GTest).
set(quorvel_googletest_source /usr/src/googletest)
if(NOT EXISTS ${quorvel_googletest_source}/CMakeLists.txt)
    message(FATAL_ERROR "GoogleTest's source is not in ${quorvel_googletest_source} "
                        "(Debian package libgtest-dev)")
endif()
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
add_subdirectory(${quorvel_googletest_source} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
foreach(library gtest gtest_main gmock gmock_main)
    if(NOT TARGET GTest::${library})
        add_library(GTest::${library} ALIAS ${library})
    endif()
endforeach()
