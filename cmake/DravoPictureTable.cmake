# Turns data/pictures.txt, the one table of the game's pictures, into a C++ header that
# the loaders and the tests include (target dravo_picture_table). Made at configure time,
# so builds without the game data have it too; an edit of the table configures again.
set(_table ${CMAKE_SOURCE_DIR}/data/pictures.txt)
set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_table})
file(STRINGS ${_table} _lines)
set(_rows "")
foreach(_line IN LISTS _lines)
  string(STRIP "${_line}" _line)
  if(_line STREQUAL "" OR _line MATCHES "^#")
    continue()
  endif()
  string(REGEX REPLACE "[ \t]+" ";" _f "${_line}")
  list(LENGTH _f _n)
  if(NOT _n EQUAL 8)
    message(FATAL_ERROR "data/pictures.txt: 8 fields expected: ${_line}")
  endif()
  list(GET _f 0 _name)
  list(GET _f 1 _folder)
  list(GET _f 2 _format)
  list(GET _f 3 _mirror)
  list(GET _f 4 _group)
  list(GET _f 5 _upload)
  list(GET _f 6 _board)
  list(GET _f 7 _double)
  if(NOT _folder MATCHES "^(root|size|tile)$" OR NOT _format MATCHES "^(RGB|RGBA)$"
     OR NOT _mirror MATCHES "^(yes|no)$" OR NOT _group MATCHES "^[ABC-]$"
     OR NOT _upload MATCHES "^([0-9]+|-)$" OR NOT _board MATCHES "^([0-9]+|-)$"
     OR NOT _double MATCHES "^(yes|no)$")
    message(FATAL_ERROR "data/pictures.txt: a field out of its range: ${_line}")
  endif()
  string(SUBSTRING ${_folder} 0 1 _f0)
  string(TOUPPER ${_f0} _f0)
  string(SUBSTRING ${_folder} 1 -1 _f1)
  if(_upload STREQUAL "-")
    set(_upload 0)
  endif()
  set(_yes_mirror false)
  if(_mirror STREQUAL "yes")
    set(_yes_mirror true)
  endif()
  if(_board STREQUAL "-")
    set(_board 0)
  endif()
  set(_yes_double false)
  if(_double STREQUAL "yes")
    set(_yes_double true)
  endif()
  string(APPEND _rows "    {\"${_name}\", Folder::${_f0}${_f1}, Format::${_format}, ${_yes_mirror}, '${_group}', ${_upload}, ${_board}, ${_yes_double}},\n")
endforeach()

set(DRAVO_PICTURE_ROWS "${_rows}")
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/generated/PictureTable.h CONTENT [=[
#pragma once
// Made by the build from data/pictures.txt, the one table of the game's pictures: edit
// that table, not this file.

#include <cstddef>
#include <string_view>

namespace pictures {

enum class Folder { Root, Size, Tile };
enum class Format { RGB, RGBA };

struct Picture {
    std::string_view name; // as the game asks for it
    Folder folder;
    Format format;
    bool mirrored;       // flipped top to bottom when loaded
    char group;          // 'A', 'B', 'C' (optional B) of the texture set, '-' for the others
    int upload;          // place in the texture set's upload order, 0 when not uploaded there
    int board;           // place in the board canvas's upload order, 0 when it does not draw it
    bool doubleSize;     // the data also holds it at twice the size, as NAME@2x.png
};

inline constexpr Picture kTable[] = {
@DRAVO_PICTURE_ROWS@};

// The row of a picture by its name as listed; nullptr when it is not listed.
constexpr const Picture* Find(std::string_view name)
{
    for (const Picture& picture : kTable)
        if (picture.name == name)
            return &picture;
    return nullptr;
}

} // namespace pictures
]=] @ONLY)

add_library(dravo_picture_table INTERFACE)
target_include_directories(dravo_picture_table INTERFACE ${CMAKE_BINARY_DIR}/generated)
