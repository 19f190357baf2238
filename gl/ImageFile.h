#pragma once

#include <wx/image.h>

#include <string>

// Decodes a picture of the game data (type detected from its contents, first image of
// the file), finding its name in folder without regard to letter case. mirror flips it
// top to bottom, so it shows upright with texture coordinate t = 0 at the bottom.
// Returns an invalid image when the file is missing or cannot be decoded.
wxImage LoadImage(const std::string& folder, const std::string& fileName, bool mirror);
