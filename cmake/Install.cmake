# Where `cmake --install` puts the game (the GNUInstallDirs layout), and the .deb CPack makes of it:
#   bin/whirl                                  the program
#   share/whirl/assets/                        the shipped assets (AppPaths looks here)
#   share/applications/<id>.desktop            the menu entry
#   share/metainfo/<id>.metainfo.xml           the software centre's description
#   share/icons/hicolor/<size>/apps/<id>.png   the icon, drawn at build time, and its SVG
#   share/doc/whirl/copyright                  who holds the rights, in Debian's format
include(GNUInstallDirs)

# One made-up reverse-DNS id names the menu entry, the metainfo and the icon alike.
set(WHIRL_APP_ID io.github.whirlarena.Whirl)
set(WHIRL_ICON_SIZES 16 24 32 48 64 128 256)

# The installed program finds its assets from its own folder, so the path between the two folders
# is fixed here, where the layout is, rather than written again in the code.
set(WHIRL_INSTALLED_ASSETS ${CMAKE_INSTALL_DATADIR}/whirl/assets)
file(RELATIVE_PATH WHIRL_ASSETS_FROM_BIN ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/whirl/assets)
set_property(SOURCE ${CMAKE_SOURCE_DIR}/src/platform/device/AppPaths.cpp DIRECTORY ${CMAKE_SOURCE_DIR}/src/platform/device APPEND PROPERTY
             COMPILE_DEFINITIONS "WHIRL_INSTALLED_ASSETS_FROM_BIN=\"${WHIRL_ASSETS_FROM_BIN}\"")

add_subdirectory(${CMAKE_SOURCE_DIR}/tools ${CMAKE_BINARY_DIR}/tools)

set(icon_tree ${CMAKE_BINARY_DIR}/packaging/icons/hicolor)
set(icon_files ${icon_tree}/scalable/apps/${WHIRL_APP_ID}.svg)
foreach(size IN LISTS WHIRL_ICON_SIZES)
  list(APPEND icon_files ${icon_tree}/${size}x${size}/apps/${WHIRL_APP_ID}.png)
endforeach()
add_custom_command(OUTPUT ${icon_files}
  COMMAND paint-icon ${icon_tree} ${WHIRL_APP_ID} ${WHIRL_ICON_SIZES}
  DEPENDS paint-icon
  COMMENT "Drawing the icon")
add_custom_target(whirl_icons ALL DEPENDS ${icon_files})

install(TARGETS whirl RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${WHIRL_INSTALLED_ASSETS})
install(FILES ${CMAKE_SOURCE_DIR}/packaging/${WHIRL_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/${WHIRL_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${icon_tree} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
# Under the package's name, where Debian looks (CMAKE_INSTALL_DOCDIR would use the project's).
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/whirl)

# The .deb: `cpack -G DEB` in a release build makes whirl_<version>_<arch>.deb.
set(CPACK_PACKAGE_NAME whirl)
set(CPACK_PACKAGE_VENDOR "The Whirl Arena developers")
set(CPACK_PACKAGE_CONTACT "Whirl Arena developers <whirlarena@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "arena game of spinning tops")
# CPack indents these lines for the control file and puts the summary line above them.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "Steer a spinning top across a round arena, knock the other tops off its edge\n"
       "and grow with every knock-out, while the arena shrinks under you. Three modes,\n"
       "a skin store and a daily tournament. Plays with a mouse, a touch screen, the\n"
       "keyboard or a gamepad.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://whirlarena.github.io/")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# SDL opens EGL at run time, so the linker's list (and so shlibdeps) never sees it; libgles2 is
# linked, so shlibdeps names it. The text is drawn with DejaVu Sans, read from its Debian package.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libegl1, fonts-dejavu-core")
include(CPack)
