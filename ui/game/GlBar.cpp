#include "GlBar.h"

#include "AppServices.h"
#include "BarMath.h"
#include "FollowerStep.h"
#include "Game.h"
#include "TextureSet.h"

#include <GL/gl.h>

#include <algorithm>

namespace {
constexpr Clock BarStepMilliseconds = 10;
// A bar that was at rest starts from now; a longer gap than this is not replayed.
constexpr Clock MaxCatchUpMilliseconds = 2000;
} // namespace

GlBar::GlBar(MasterWindow* master) : GlSlaveWindow(master, 255)
{
    lastTick = App().Now();
    follower.reset(0.0, lastTick);
}

bool GlBar::Advance()
{
    const Clock now = App().Now();
    const double target = BarTarget(App().GetGame());
    // A bar at rest starts moving from now, however long it rested.
    if (settled_)
        lastTick = std::max(lastTick, now - BarStepMilliseconds);
    lastTick = std::max(lastTick, now - MaxCatchUpMilliseconds);
    while (lastTick + BarStepMilliseconds <= now) {
        lastTick += BarStepMilliseconds;
        FollowTarget(follower, target, BarStepMilliseconds / 1000.0);
    }
    settled_ = BarSettled(target, follower.output());
    if (settled_ && !RestsOn(follower, target)) {
        // Close enough to show no difference: rest on the target.
        follower.reset(target);
        follower.step(target, 0.0);
    }
    return settled_;
}

void GlBar::Draw()
{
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
