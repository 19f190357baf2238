/*
 * Fills the glyph table, then decodes and uploads the font picture; loaded records the result of
 * the upload.
 */
#include "BitmapFont.h"

#include "AppServices.h"
#include "Game.h"
#include "GlMessage.h"
#include "GlyphTable.h"
#include "ImageFile.h"
#include "TextureUpload.h"

#include <GL/gl.h>

bool BitmapFont::Load()
{
    GlyphTable::Fill();
    const wxImage image =
        LoadImage(App().GetGame().DataPath(true), "font.png", true, PictureScale());
    if (!image.IsOk()) {
        ShowGlMessage("Problem loading 'font.png'");
        return false;
    }
    // A retry reuses the name from an earlier failed upload.
    if (texture == 0)
        glGenTextures(1, &texture);
    loaded = UploadTexture(image, texture, TextureFormat::RGBA);
    return loaded;
}
