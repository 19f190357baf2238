/*
 * Draws text and board quads in OpenGL's immediate mode, under the caller's current matrix and
 * colour. Text goes out as one quad per character, each showing a cell an eighth of the font
 * picture wide and high.
 */
#include "GlDraw.h"

#include "BitmapFont.h"
#include "GlyphTable.h"

#include <GL/gl.h>

#include <cmath>

void DrawText(BitmapFont& font, const std::string& text)
{
    if (!font.loaded)
        font.Load(); // on failure the quads go out untextured and the next draw retries
    glTranslated(-0.25, 0.0, 0.0);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, font.texture);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    constexpr double cell = 1.0 / 8.0;
    glBegin(GL_QUADS);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const GlyphTable::Corner corner = GlyphTable::Lookup(text[i]);
        // Each quad is 1 wide but the step is 0.5, so neighbours overlap by half. With the shift
        // of -0.25, character 0 spans -0.25 to 0.75, centred on its own place from 0 to 0.5.
        const double x = 0.5 * static_cast<double>(i);
        glTexCoord2d(corner.s, corner.t);
        glVertex2d(x, 0.0);
        glTexCoord2d(corner.s + cell, corner.t);
        glVertex2d(x + 1.0, 0.0);
        glTexCoord2d(corner.s + cell, corner.t + cell);
        glVertex2d(x + 1.0, 1.0);
        glTexCoord2d(corner.s, corner.t + cell);
        glVertex2d(x, 1.0);
    }
    glEnd();
}

void DrawFittedText(BitmapFont& font, const std::string& text, double roomWidth)
{
    const double k = TextFitScale(text.size(), roomWidth);
    // Shifted before scaling, so the shift is in full-height units: 8 characters in a room of 2
    // give k = 0.5 and a shift of 0.25.
    glTranslated(0.0, (1.0 - k) / 2.0, 0.0);
    glScaled(k, k, 1.0);
    DrawText(font, text);
}

void DrawTileQuad(double a, double angleDegrees)
{
    // For a = 1 at 90 degrees k is -0.125: the left edge runs from 0.125 to 0.875, the right from
    // -0.125 to 1.125.
    const double k = -(a / 8.0) * std::sin(angleDegrees / 57.296);
    glBegin(GL_QUADS);
    glTexCoord2d(1.0, 0.0);
    glVertex2d(0.0, -k);
    glTexCoord2d(1.0, 1.0);
    glVertex2d(a, k);
    glTexCoord2d(0.0, 1.0);
    glVertex2d(a, a - k);
    glTexCoord2d(0.0, 0.0);
    glVertex2d(0.0, a + k);
    glEnd();
}

void DrawFullQuad(TextureName texture, double alpha)
{
    DrawTexturedQuad(texture, 0.0, 0.0, 1.0, 1.0, alpha);
}
