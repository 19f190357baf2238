#include "GlDynamicSlaveButton.h"

#include "AppServices.h"
#include "BadgeTextures.h"
#include "Game.h"

#include <GL/gl.h>

namespace {
constexpr int initialGameChoice = 10124;
}

GlDynamicSlaveButton::GlDynamicSlaveButton(MasterWindow* master)
    : GlSlaveButton(master, 191, 0), flipFollower(SmoothFollower::standard())
{
    const Clock now = App().Now();
    flipFollower.reset(0.0, now);
    turnFollower.configure(-10.0, -20.0, 0.0, now);
    epoch = now;
}

void GlDynamicSlaveButton::Draw()
{
    const Clock now = App().Now();
    // Now and then the animation restarts, so the badge swings back.
    if (App().GetGame().random().Next() / 32768.0 * 1000.0 < 10.0)
        epoch = now;
    const Clock e = now - epoch;
    const double flipTarget = static_cast<double>(e / 1500) * 180.0;
    const double turnTarget = static_cast<double>(e / 3600) * 360.0 + 180.0;
    const double flip = flipFollower.advance(flipTarget, now);
    const double turn = turnFollower.advance(turnTarget, now);

    glTranslated(0.5, 0.5, 0.0);
    glRotated(turn, 1.0, 0.0, 0.0);
    glRotated(flip, 0.0, 1.0, 0.0);
    glTranslated(-0.5, -0.5, 0.0);

    const int choice = selectedChoice ? selectedChoice() : initialGameChoice;
    const TextureName texture = App().Badges()[choice];
    normalTexture = texture;
    hoverTexture = texture;
    DrawButtonQuad(texture);
}
