# The picture and label controls, with the bitmap reader behind the picture.
add_library(quorvel_platform_controls STATIC
    TBitmap.cpp
    TImage.cpp
    TLabel.cpp
)
target_link_libraries(quorvel_platform_controls PUBLIC quorvel_platform_base quorvel_core)
