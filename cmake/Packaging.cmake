# Install layout for a Linux desktop, and the Debian package built from it with CPack.
include(GNUInstallDirs)

set(quorvel_packaging_dir ${PROJECT_SOURCE_DIR}/packaging)
# The desktop file and the icons are named as the running program names itself to the desktop;
# AppStream asks for a lowercase component ID, which names the metainfo file.
set(quorvel_app_id org.quorvel.Quorvel)
set(quorvel_component_id org.quorvel.quorvel)
# GNUInstallDirs would name the folder after the project, Quorvel; Debian wants the package name.
set(QUORVEL_INSTALL_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/quorvel)
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# The package is made from this tree by its own developers, so it is a native one: no Debian
# revision, and the changelog is changelog.gz.
# Manual pages and the changelog go in gzipped at the highest level and without a
# timestamp, so the package comes out the same on every build.
find_program(QUORVEL_GZIP gzip REQUIRED)
set(quorvel_gzipped_dir ${CMAKE_BINARY_DIR}/packaging)
set(quorvel_manpage ${quorvel_gzipped_dir}/quorvel.1.gz)
set(quorvel_changelog ${quorvel_gzipped_dir}/changelog.gz)
foreach(pair "quorvel.1|${quorvel_manpage}" "changelog|${quorvel_changelog}")
    string(REPLACE "|" ";" pair "${pair}")
    list(GET pair 0 source)
    list(GET pair 1 gzipped)
    add_custom_command(
        OUTPUT ${gzipped}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${quorvel_gzipped_dir}
        COMMAND sh -c "\"$0\" -9n -c \"$1\" > \"$2\""
                ${QUORVEL_GZIP} ${quorvel_packaging_dir}/${source} ${gzipped}
        DEPENDS ${quorvel_packaging_dir}/${source}
        COMMENT "Compressing ${source}"
        VERBATIM
    )
endforeach()
add_custom_target(quorvel_gzipped_docs ALL DEPENDS ${quorvel_manpage} ${quorvel_changelog})

# Qt's project setup gives installed programs a run path next to themselves; Qt and every
# other library come from the system's own folders, so the installed program needs none.
set_target_properties(quorvel PROPERTIES INSTALL_RPATH "")
install(TARGETS quorvel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${quorvel_packaging_dir}/${quorvel_app_id}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${quorvel_packaging_dir}/${quorvel_component_id}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
get_target_property(quorvel_icon_theme_dir quorvel_icon_theme QUORVEL_ICON_THEME_DIR)
install(DIRECTORY ${quorvel_icon_theme_dir}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${quorvel_manpage} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${quorvel_packaging_dir}/copyright ${quorvel_changelog}
        DESTINATION ${QUORVEL_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Quorvel developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "number converter between decimal, hexadecimal and binary")
set(CPACK_PACKAGE_DESCRIPTION
    "Quorvel converts a signed 32-bit integer between decimal, hexadecimal and
binary while the user types. It shows one small borderless, skinned window at
the bottom-right of the screen with three fields, one below the other; typing
in any of them rewrites the other two at once. Negative values appear as their
32-bit two's-complement pattern in the hexadecimal and binary fields.")
set(CPACK_PACKAGE_CONTACT "Quorvel Maintainers <maintainers@quorvel.org>")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The font the program falls back to, as no system has the layout's own; the libraries come
# from the shared-library dependencies found above.
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-dejavu-core)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
include(CPack)
