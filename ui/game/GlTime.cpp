/*
 * Draws the game's elapsed seconds as clock text, read anew each time, with blending and texturing
 * switched off first.
 */
#include "GlTime.h"

#include "AppServices.h"
#include "Game.h"
#include "MasterWindow.h"
#include "PanelDraw.h"

#include <GL/gl.h>

void GlTime::Draw()
{
    glDisable(GL_BLEND);
    glDisable(GL_TEXTURE_2D);
    DrawPanelText(FormatClock(App().GetGame().elapsedSeconds), rect.width, rect.height, 1.0, 1.0,
                  1.0, master->panelFont);
}
