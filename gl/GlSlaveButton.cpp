#include "GlSlaveButton.h"

#include "AppServices.h"
#include "UnitQuad.h"

#include <GL/gl.h>

GlSlaveButton::GlSlaveButton(MasterWindow* master, int modeMask, int commandId)
    : GlSlaveWindow(master, modeMask), commandId(commandId)
{
}

GlSlaveButton::GlSlaveButton(int commandId, int canvasWidth, int canvasHeight,
                             const LayoutRect& pixels)
    : GlSlaveWindow(nullptr, 255), commandId(commandId)
{
    rect = pixels;
    const UnitQuad quad = UnitQuad::FromPixels(canvasWidth, canvasHeight, pixels.x, pixels.y,
                                               pixels.width, pixels.height);
    left = quad.left;
    right = quad.right;
    bottom = quad.bottom;
    top = quad.top;
}

void GlSlaveButton::Draw()
{
    DrawButtonQuad(hovered ? hoverTexture : normalTexture);
}

void GlSlaveButton::OnClick()
{
    App().PostGlCommand(commandId);
}

void GlSlaveButton::DrawButtonQuad(TextureName texture) const
{
    if (texture == 0)
        return;
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, texture);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glColor3d(1.0, 1.0, 1.0);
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
    glDisable(GL_BLEND);
}
