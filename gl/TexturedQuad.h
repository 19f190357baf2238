#pragma once

#include "TextureName.h"

// The texture over the rectangle from (left, bottom) to (right, top), white with the given
// alpha; blending is left as the caller set it.
void DrawTexturedQuad(TextureName texture, double left, double bottom, double right, double top,
                      double alpha);
