#include "GlBar.h"

#include "AppServices.h"
#include "BarMath.h"
#include "Game.h"
#include "TextureSet.h"

#include <GL/gl.h>

GlBar::GlBar(MasterWindow* master) : GlSlaveWindow(master, 255)
{
    follower.reset(0.0, App().Now());
}

bool GlBar::Advance()
{
    const double target = BarTarget(App().GetGame());
    const double output = follower.advance(target, App().Now());
    return BarSettled(target, output);
}

void GlBar::Draw()
{
    Advance();
    const double out = follower.output();
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, App().Textures().Name("bar.png"));
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glColor3d(1.0, 1.0, 1.0);
    glBegin(GL_QUADS);
    glTexCoord2d(0.0, 0.0);
    glVertex2d(-1.0, -1.0);
    glTexCoord2d(1.0, 0.0);
    glVertex2d(out, -1.0);
    glTexCoord2d(1.0, 1.0);
    glVertex2d(out, 1.0);
    glTexCoord2d(0.0, 1.0);
    glVertex2d(-1.0, 1.0);
    glEnd();
}
