# Fails when a C++ file of ours is not laid out as .clang-format says, and shows where.
# cmake -DCLANG_FORMAT=PATH -DSOURCE_DIR=PATH -P CheckFormat.cmake
if(NOT CLANG_FORMAT)
    message(FATAL_ERROR "clang-format was not found: scripts/setup.sh installs it")
endif()

# The folders that hold our C++; the build folders beside them hold generated code.
set(sources "")
foreach(folder core platform window app tools tests bench harness)
    file(GLOB_RECURSE found RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${folder}/*.cpp
         ${SOURCE_DIR}/${folder}/*.h)
    list(APPEND sources ${found})
endforeach()
list(LENGTH sources count)
if(count EQUAL 0)
    message(FATAL_ERROR "no C++ files found under ${SOURCE_DIR}")
endif()

execute_process(
    COMMAND ${CLANG_FORMAT} --dry-run --Werror ${sources}
    WORKING_DIRECTORY ${SOURCE_DIR}
    RESULT_VARIABLE status
    ERROR_VARIABLE findings)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${findings}\nnot clang-formatted (above); clang-format -i FILE lays it out")
endif()
message(STATUS "${count} files clang-formatted")
