#pragma once

#include "TextureName.h"

class wxImage;

// Pixel source of an upload: colour only, colour with the image's alpha, or alpha only.
enum class TextureFormat { RGB, RGBA, ALPHA };

// Defines the level-0 image of texture (internal format RGBA, linear filtering, repeat,
// no mipmaps) from image. Fails for an invalid image, for RGBA or ALPHA without an alpha
// plane and on a GL error, all silently; an unknown format shows the texture message.
// Needs a current GL context.
bool UploadTexture(const wxImage& image, TextureName texture, TextureFormat format);
