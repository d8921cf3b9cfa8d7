# The Qt-free skin and icon library and the generator of the stored assets, shared by the build
# and by the native tools of a cross build (tools/host).
add_library(quorvel_skin STATIC
    ${CMAKE_CURRENT_LIST_DIR}/BitmapFile.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ColourRamp.cpp
    ${CMAKE_CURRENT_LIST_DIR}/IconFile.cpp
    ${CMAKE_CURRENT_LIST_DIR}/IconPicture.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PaletteQuantizer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PixelFont.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RegionFit.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SkinPicture.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ValueNoise.cpp
)
target_include_directories(quorvel_skin PUBLIC ${CMAKE_CURRENT_LIST_DIR})

add_executable(quorvel_make_assets ${CMAKE_CURRENT_LIST_DIR}/MakeAssets.cpp)
target_link_libraries(quorvel_make_assets PRIVATE quorvel_skin)
# No Qt in here: nothing for moc to scan.
set_target_properties(quorvel_skin quorvel_make_assets PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
