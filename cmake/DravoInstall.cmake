# Installation and the Debian package.
#
# The game finds its data next to its real executable, so everything it reads lives in
# <prefix>/lib/dravo-game and <prefix>/bin holds only a relative link to it.
# Nothing is installed by a headless build: it has no game to install.
if(DRAVO_HEADLESS OR NOT TARGET dravo-game)
  return()
endif()

set(DRAVO_INSTALL_LIBDIR lib/dravo-game)

install(TARGETS dravo-game RUNTIME DESTINATION ${DRAVO_INSTALL_LIBDIR})
if(TARGET dravo_data)
  install(FILES ${DRAVO_GAME_DIR}/default.cst ${DRAVO_GAME_DIR}/dvn.htb ${DRAVO_GAME_DIR}/about.png
          DESTINATION ${DRAVO_INSTALL_LIBDIR})
endif()

# A relative link keeps the package relocatable and works inside DESTDIR staging.
set(dravo_link ${CMAKE_BINARY_DIR}/install-link/dravo-game)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/install-link)
file(CREATE_LINK ../${DRAVO_INSTALL_LIBDIR}/dravo-game ${dravo_link} SYMBOLIC)
install(FILES ${dravo_link} DESTINATION bin)

install(FILES ${PROJECT_SOURCE_DIR}/data/desktop/dravo-game.desktop DESTINATION share/applications)
install(FILES ${PROJECT_SOURCE_DIR}/data/desktop/dravo-game.metainfo.xml DESTINATION share/metainfo)
if(TARGET dravo_icons)
  get_target_property(sizes dravo_icons DRAVO_ICON_SIZES)
  get_target_property(folder dravo_icons DRAVO_ICON_DIR)
  foreach(size IN LISTS sizes)
    install(FILES ${folder}/${size}/dravo-game.png DESTINATION share/icons/hicolor/${size}x${size}/apps)
  endforeach()
endif()

# The package: dpkg-shlibdeps works out the libraries it needs. No font package is listed:
# the game's own text is drawn into its pictures when the data is built.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME dravo-game)
set(CPACK_PACKAGE_VENDOR "Dravo Game developers")
set(CPACK_PACKAGE_CONTACT "Dravo Game developers <dravo-game@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "puzzle game on a torus")
set(CPACK_PACKAGE_DESCRIPTION
    "Slide the rows and columns of a torus until every line through the\nyin-yang tile shows the goal pattern. Boards of three sizes, hints,\nundo and redo, music, an intro video and a help book.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
include(CPack)
