# Where an installed game lives, as Debian lays out its games: the program in <prefix>/games,
# its read-only data in <prefix>/share/games/dravo-game. The program has the data folder
# compiled in and falls back to its own folder, where a build that was not installed keeps
# the data.
set(DRAVO_INSTALL_BINDIR games CACHE STRING "Folder of the program, relative to the prefix")
set(DRAVO_INSTALL_DATADIR share/games/dravo-game CACHE STRING
    "Folder of the game data, relative to the prefix")
if(IS_ABSOLUTE "${DRAVO_INSTALL_DATADIR}")
  set(DRAVO_DATA_DIR "${DRAVO_INSTALL_DATADIR}")
else()
  set(DRAVO_DATA_DIR "${CMAKE_INSTALL_PREFIX}/${DRAVO_INSTALL_DATADIR}")
endif()
# Helper programs the game starts (the intro video decoder), where Debian keeps a game's.
set(DRAVO_INSTALL_HELPERDIR lib/games/dravo-game CACHE STRING
    "Folder of the game's helper programs, relative to the prefix")
if(IS_ABSOLUTE "${DRAVO_INSTALL_HELPERDIR}")
  set(DRAVO_HELPER_DIR "${DRAVO_INSTALL_HELPERDIR}")
else()
  set(DRAVO_HELPER_DIR "${CMAKE_INSTALL_PREFIX}/${DRAVO_INSTALL_HELPERDIR}")
endif()
# The reverse-DNS name of the game for the desktop: its desktop entry, its AppStream data and
# its icon carry it.
set(DRAVO_APP_ID org.dravogame.DravoGame)
