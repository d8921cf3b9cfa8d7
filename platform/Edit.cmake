# The single-line edit field: the Qt-side line edit, its key mapping, length limit and frame.
add_library(quorvel_platform_edit STATIC
    EditFrame.cpp
    EditKeys.cpp
    EditLengthValidator.cpp
    EditText.cpp
    EditView.cpp
    TEdit.cpp
)
target_link_libraries(quorvel_platform_edit PUBLIC quorvel_platform_base quorvel_platform_text)
