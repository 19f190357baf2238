#pragma once

#include <wx/image.h>

#include <string>

// Decodes a picture of the game data (type detected from its contents, first image of
// the file), finding its name in folder without regard to letter case. mirror flips it
// top to bottom, so it shows upright with texture coordinate t = 0 at the bottom.
// Returns an invalid image when the file is missing, cannot be decoded, or is a PNG
// picture larger than the largest picture the GL driver takes (judged from its header,
// before decoding: a huge picture would take seconds and gigabytes to decode for nothing).
wxImage LoadImage(const std::string& folder, const std::string& fileName, bool mirror);

// The largest width or height of a picture, from GL_MAX_TEXTURE_SIZE once a GL context
// has told it; until then 16384.
void SetLargestPicture(int side);
int LargestPicture();
