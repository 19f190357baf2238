#pragma once

#include "TextureName.h"
#include "TexturedQuad.h"

#include <cstddef>
#include <string>

class BitmapFont;

// Draws text one unit high at the current model-view position, each character half a
// unit wide, tinted by the current colour. Shifts the model-view matrix by -0.25 in x
// without undoing it (save and restore around the call) and leaves blending and
// texturing on. Loads the font on first use.
void DrawText(BitmapFont& font, const std::string& text);

// How wide a text of that many characters is, in text heights (DrawText's units).
inline double TextWidth(std::size_t characters)
{
    return 0.5 * static_cast<double>(characters);
}
// The share of its full height a text may be drawn at so that it fits a room so many text
// heights wide: 1 when it fits, less for a text too long for its field. Every field of
// text is fitted by this rule, so no text runs out of its place.
inline double TextFitScale(std::size_t characters, double roomWidth)
{
    const double width = TextWidth(characters);
    return width <= roomWidth || width <= 0.0 ? 1.0 : roomWidth / width;
}
// DrawText shrunk by TextFitScale to fit roomWidth, its smaller line centred in the height.
void DrawFittedText(BitmapFont& font, const std::string& text, double roomWidth);

// One textured board cell of side a with its lower-left corner at the origin. A positive
// angle (degrees) lengthens the right edge and shortens the left one, as a tile turning
// about its vertical axis. The caller binds the texture and sets the colour.
void DrawTileQuad(double a, double angleDegrees);

// DrawTexturedQuad over the unit square.
void DrawFullQuad(TextureName texture, double alpha);
