/*
 * Draws a column of light cells in two passes, for the start light here and for the end light
 * through DrawLightCells. The callers only choose the cells; the board size sets the scale for
 * both, so their cells match in panels of equal size.
 */
#include "GlSemaforStart.h"

#include "AppServices.h"
#include "Game.h"
#include "GlDraw.h"
#include "LightCells.h"
#include "TextureSet.h"

#include <GL/gl.h>

namespace {

void SetColour(const Colour& c)
{
    glColor4ub(c.r, c.g, c.b, c.a);
}

TextureName TileTexture(int code)
{
    const auto& tiles = App().Textures().tiles;
    return code >= 0 && static_cast<std::size_t>(code) < tiles.size()
               ? tiles[static_cast<std::size_t>(code)]
               : 0;
}

} // namespace

void DrawLightCells(const std::vector<LightCell>& cells, int panelWidth, int panelHeight)
{
    const unsigned n = App().GetGame().boardSize;
    const double x0 = LightViewMargin(n, panelWidth, panelHeight);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // One cell wide with a margin of x0 on either side, and n + 1 cells high: a board of 5 leaves
    // room for six.
    glOrtho(-x0, x0 + 1.0, 0.0, n + 1.0, -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();

    // The colours replace what lies beneath; only the pictures of the second pass are blended over
    // them.
    glDisable(GL_BLEND);
    glEnable(GL_TEXTURE_2D);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glBindTexture(GL_TEXTURE_2D, TileTexture(0));
    glPushMatrix();
    for (const LightCell& cell : cells) {
        SetColour(cell.colour);
        DrawTileQuad(1.0, 0.0);
        glTranslated(0.0, 1.0, 0.0);
    }
    // Back to the bottom cell, so the second pass lines up with the first.
    glPopMatrix();

    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glPushMatrix();
    for (const LightCell& cell : cells) {
        SetColour(cell.pictureTint);
        glBindTexture(GL_TEXTURE_2D, TileTexture(cell.tile));
        DrawTileQuad(1.0, 0.0);
        glTranslated(0.0, 1.0, 0.0);
    }
    glPopMatrix();
}

void GlSemaforStart::Draw()
{
    DrawLightCells(StartLightCells(App().GetGame()), rect.width, rect.height);
}
