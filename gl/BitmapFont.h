#pragma once

#include "TextureName.h"

// The bitmap font of one GL context: every object loads its own copy of "font.png" on
// first use (texture names are never shared between canvases).
class BitmapFont {
  public:
    // Fills the glyph table and uploads "font.png" of the root data folder. A missing
    // picture shows "Problem loading 'font.png'" and fails; the next draw tries again.
    bool Load();

    bool loaded = false;
    TextureName texture = 0;
};
