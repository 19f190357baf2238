#pragma once
// Tables made by the data build (see data/CMakeLists.txt) from the files it has just built.

#include <cstddef>

// One file of the game data and its exact length in bytes. Start-up compares every
// unpacked file against this table; a file of another length stops the game.
struct DataFileLength {
    const char* name; // relative to the root data folder, spelt as in the archive
    long length;
};

extern const DataFileLength kDataFileLengths[];
extern const size_t kDataFileLengthCount;

// The credits picture of the closing screen, compiled into the program: top row first,
// four bytes (red, green, blue, alpha) per pixel.
inline constexpr int kCreditsWidth = 256;
inline constexpr int kCreditsHeight = 1024;
extern const unsigned char kCreditsRgba[kCreditsWidth * kCreditsHeight * 4];
