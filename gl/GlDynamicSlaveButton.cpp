#include "GlDynamicSlaveButton.h"

#include "AppServices.h"
#include "BadgeTextures.h"
#include "CommandIds.h"
#include "FollowerStep.h"
#include "Game.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

namespace {
constexpr int initialGameChoice = cmd::InitialGameChoice;
constexpr Clock StepMilliseconds = 10;
constexpr Clock MaxCatchUpMilliseconds = 60000;
// Now and then the animation restarts, so the badge swings back: as often as a chance of
// 10 in 1000 at each of 60 frames a second, about every 1.7 s.
constexpr double RestartChancePerFrame = 0.01;
constexpr double FramesPerSecond = 60.0;
// The end of a turn creeps: within half a degree it counts as done, and the badge stops
// asking for frames until its next turn.
constexpr double RestDegrees = 0.5;
} // namespace

GlDynamicSlaveButton::GlDynamicSlaveButton(MasterWindow* master)
    : GlSlaveButton(master, 191, 0), flipFollower(SmoothFollower::standard())
{
    const Clock now = App().Now();
    flipFollower.reset(0.0, now);
    turnFollower.configure(-10.0, -20.0, 0.0, now);
    epoch = now;
    lastTick = now;
}

bool GlDynamicSlaveButton::Tick(Clock now)
{
    if (now <= lastTick)
        return moving_;
    // The chance covers the time since the last tick (the steps below may stop short of it).
    const double seconds = (now - std::max(lastDraw_, epoch)) / 1000.0;
    lastDraw_ = now;
    const double chance = 1.0 - std::pow(1.0 - RestartChancePerFrame, seconds * FramesPerSecond);
    if (App().GetGame().random().Next() / 32768.0 < chance)
        epoch = now;

    const auto targets = [this](Clock t) {
        const Clock e = t - epoch;
        return std::pair{static_cast<double>(e / 1500) * 180.0,
                         static_cast<double>(e / 3600) * 360.0 + 180.0};
    };
    if (now - lastTick > MaxCatchUpMilliseconds) {
        const auto [flip, turn] = targets(now);
        flipFollower.reset(flip);
        turnFollower.reset(turn);
        lastTick = now;
    }
    bool moving = moving_;
    while (lastTick + StepMilliseconds <= now) {
        lastTick += StepMilliseconds;
        const auto [flip, turn] = targets(lastTick);
        const bool flipping =
            FollowTarget(flipFollower, flip, StepMilliseconds / 1000.0, RestDegrees);
        const bool turning =
            FollowTarget(turnFollower, turn, StepMilliseconds / 1000.0, RestDegrees);
        moving = flipping || turning;
    }
    const Clock e = now - epoch;
    nextChange = now + std::min(1500 - e % 1500, 3600 - e % 3600);
    moving_ = moving;
    return moving;
}

void GlDynamicSlaveButton::Draw()
{
    const double flip = flipFollower.output();
    const double turn = turnFollower.output();

    glTranslated(0.5, 0.5, 0.0);
    glRotated(turn, 1.0, 0.0, 0.0);
    glRotated(flip, 0.0, 1.0, 0.0);
    glTranslated(-0.5, -0.5, 0.0);

    const int choice = selectedChoice ? selectedChoice() : initialGameChoice;
    const TextureName texture = App().Badges().Drawn(choice);
    normalTexture = texture;
    hoverTexture = texture;
    DrawButtonQuad(texture);
}
