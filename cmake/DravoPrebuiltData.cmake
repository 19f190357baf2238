# Takes the game data from another build folder of the same sources instead of making it
# again (CI builds and tests the game first, then packages it; making the data is most of
# a build's time). Defines the same targets as the data build: dravo_data and
# dravo_data_tables.
set(from ${DRAVO_PREBUILT_DATA})
set(copied "")
foreach(name IN ITEMS app/default.cst app/dvn.htb app/about.png data/DataTables.cpp)
  if(NOT EXISTS ${from}/${name})
    message(FATAL_ERROR "DRAVO_PREBUILT_DATA: ${from}/${name} is missing; build the data there first")
  endif()
endforeach()
foreach(name IN ITEMS default.cst dvn.htb about.png)
  add_custom_command(
    OUTPUT ${DRAVO_GAME_DIR}/${name}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${DRAVO_GAME_DIR}
    COMMAND ${CMAKE_COMMAND} -E copy ${from}/app/${name} ${DRAVO_GAME_DIR}/${name}
    DEPENDS ${from}/app/${name}
    VERBATIM)
  list(APPEND copied ${DRAVO_GAME_DIR}/${name})
endforeach()
add_custom_command(
  OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/DataTables.cpp
  COMMAND ${CMAKE_COMMAND} -E copy ${from}/data/DataTables.cpp ${CMAKE_CURRENT_BINARY_DIR}/DataTables.cpp
  DEPENDS ${from}/data/DataTables.cpp
  VERBATIM)
add_custom_target(dravo_data ALL DEPENDS ${copied})

add_library(dravo_data_tables STATIC ${CMAKE_CURRENT_BINARY_DIR}/DataTables.cpp
                                     ${CMAKE_CURRENT_SOURCE_DIR}/DataTables.h)
target_include_directories(dravo_data_tables PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
add_dependencies(dravo_data_tables dravo_data)
dravo_warnings(dravo_data_tables)
