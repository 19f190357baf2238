/*
 * Draws an entry of the pop-up menu as a strip cut from one of two pictures, lit or plain. The
 * click and the sounds come from GlButton, set up here as a menu entry and not a game choice.
 */
#include "GlMenuButton.h"

#include "AppServices.h"
#include "GameScreenState.h"
#include "TextureSet.h"

#include <GL/gl.h>

GlMenuButton::GlMenuButton(MasterWindow* master, GameScreenState& screen, hint::HintSlot& hints,
                           int commandId)
    : GlButton(master, screen, hints, commandId, false, 3)
{
}

void GlMenuButton::Draw()
{
    if (!screen_.menuOpen)
        return;
    const TextureSet& textures = App().Textures();
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, textures.Name(Lit() ? "menuBG1.png" : "menuBG0.png"));
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glColor3d(1.0, 1.0, 1.0);
    glBegin(GL_QUADS);
    // With lower 0.25 and upper 0.5, that quarter of the picture is stretched over the whole
    // panel.
    glTexCoord2d(0.0, lower);
    glVertex2d(0.0, 0.0);
    glTexCoord2d(1.0, lower);
    glVertex2d(1.0, 0.0);
    glTexCoord2d(1.0, upper);
    glVertex2d(1.0, 1.0);
    glTexCoord2d(0.0, upper);
    glVertex2d(0.0, 1.0);
    glEnd();
}
