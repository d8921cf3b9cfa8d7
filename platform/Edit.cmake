# The single-line edit field: the Qt-side line edit, its key mapping, length limit and frame.
add_library(quorvel_platform_edit STATIC
    EditContextMenu.cpp
    EditFrame.cpp
    EditKeys.cpp
    EditLengthValidator.cpp
    EditText.cpp
    EditUndo.cpp
    EditView.cpp
    EditViewClipboard.cpp
    PasteBound.cpp
    SelectionReader.cpp
    TEdit.cpp
    XcbSelectionReader.cpp
)
target_link_libraries(quorvel_platform_edit PUBLIC quorvel_platform_base quorvel_platform_text)
# Pastes read the X selection on a connection of their own.
target_link_libraries(quorvel_platform_edit PRIVATE X11::xcb)
