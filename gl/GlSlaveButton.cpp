/*
 * Draws a textured quad whose picture depends on whether it is lit, and turns a press into a
 * command posted to the application. A hosted button keeps the default unit quad and is placed by
 * its viewport; one without a host carries its place in the quad's edges.
 */
#include "GlSlaveButton.h"

#include "AppServices.h"
#include "TexturedQuad.h"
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
    // Pointer tests use these pixels, while the edges below hold the same rectangle in unit
    // coordinates for drawing.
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
    DrawButtonQuad(Lit() ? hoverTexture : normalTexture);
}

void GlSlaveButton::OnClick()
{
    App().PostGlCommand(commandId);
}

void GlSlaveButton::DrawButtonQuad(TextureName texture) const
{
    if (texture == 0)
        return;
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    DrawTexturedQuad(texture, left, bottom, right, top, 1.0);
    glDisable(GL_BLEND);
}
