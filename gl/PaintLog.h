#pragma once

// A test hook for drawing on demand: when DRAVO_PAINT_LOG names a file, every paint of a
// GL canvas appends one line "<milliseconds since start> <canvas>" to it, so an end-to-end
// test or a benchmark can count paints from outside. Off (one cached check) otherwise.
namespace paint_log {

// canvas: a short fixed name, e.g. "board", "back", "start", "about", "badge".
void Note(const char* canvas);

} // namespace paint_log
