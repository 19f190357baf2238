# Installation, laid out as Debian lays out its games (see DravoInstallDirs.cmake): the
# program, its data, the desktop entry, the AppStream data, the icons and the manual page.
# Nothing is installed by a headless build: it has no game to install.
if(DRAVO_HEADLESS OR NOT TARGET dravo-game)
  return()
endif()

install(TARGETS dravo-game RUNTIME DESTINATION ${DRAVO_INSTALL_BINDIR})
install(TARGETS dravo-intro-decoder RUNTIME DESTINATION ${DRAVO_INSTALL_HELPERDIR})
if(TARGET dravo_data)
  install(FILES ${DRAVO_GAME_DIR}/default.cst ${DRAVO_GAME_DIR}/dvn.htb ${DRAVO_GAME_DIR}/about.png
          DESTINATION ${DRAVO_INSTALL_DATADIR})
endif()

set(desktop ${PROJECT_SOURCE_DIR}/data/desktop)
install(FILES ${desktop}/${DRAVO_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${desktop}/${DRAVO_APP_ID}.metainfo.xml DESTINATION share/metainfo)
if(TARGET dravo_icons)
  get_target_property(sizes dravo_icons DRAVO_ICON_SIZES)
  get_target_property(folder dravo_icons DRAVO_ICON_DIR)
  get_target_property(svg dravo_icons DRAVO_ICON_SVG)
  foreach(size IN LISTS sizes)
    install(FILES ${folder}/${size}x${size}/apps/${DRAVO_APP_ID}.png
            DESTINATION share/icons/hicolor/${size}x${size}/apps)
  endforeach()
  install(FILES ${svg} DESTINATION share/icons/hicolor/scalable/apps)
endif()
install(FILES ${PROJECT_SOURCE_DIR}/docs/dravo-game.6 DESTINATION share/man/man6)
