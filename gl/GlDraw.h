#pragma once

#include "TextureName.h"
#include "TexturedQuad.h"

#include <string>

class BitmapFont;

// Draws text one unit high at the current model-view position, each character half a
// unit wide, tinted by the current colour. Shifts the model-view matrix by -0.25 in x
// without undoing it (save and restore around the call) and leaves blending and
// texturing on. Loads the font on first use.
void DrawText(BitmapFont& font, const std::string& text);

// One textured board cell of side a with its lower-left corner at the origin. A positive
// angle (degrees) lengthens the right edge and shortens the left one, as a tile turning
// about its vertical axis. The caller binds the texture and sets the colour.
void DrawTileQuad(double a, double angleDegrees);

// DrawTexturedQuad over the unit square.
void DrawFullQuad(TextureName texture, double alpha);
