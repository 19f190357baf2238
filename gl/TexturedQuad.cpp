/*
 * Draws a textured rectangle in immediate mode and leaves texturing on, the texture bound and the
 * colour set for whatever is drawn next.
 */
#include "TexturedQuad.h"

#include <GL/gl.h>

void DrawTexturedQuad(TextureName texture, double left, double bottom, double right, double top,
                      double alpha)
{
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, texture);
    // White times texel keeps the texture's colours, so only its alpha is scaled.
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glColor4d(1.0, 1.0, 1.0, alpha);
    glBegin(GL_QUADS);
    glTexCoord2d(0.0, 0.0);
    glVertex2d(left, bottom);
    glTexCoord2d(1.0, 0.0);
    glVertex2d(right, bottom);
    glTexCoord2d(1.0, 1.0);
    glVertex2d(right, top);
    glTexCoord2d(0.0, 1.0);
    glVertex2d(left, top);
    glEnd();
}
