#include "GlDynamicSlaveButton.h"

#include "AppServices.h"
#include "BadgeTextures.h"
#include "CommandIds.h"
#include "FollowerStep.h"
#include "Game.h"
#include "MasterWindow.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
constexpr int initialGameChoice = cmd::InitialGameChoice;
constexpr Clock StepMilliseconds = 10;
constexpr Clock MaxCatchUpMilliseconds = 60000;
// Now and then the animation restarts, so the badge swings back: as often as a chance of
// 10 in 1000 at each of 60 frames a second, about every 1.7 s.
constexpr double RestartChancePerFrame = 0.01;
constexpr double FramesPerSecond = 60.0;
// The end of a turn creeps: once the badge's corners are within half a pixel of their
// place at rest it counts as done, and the badge stops asking for frames until its next
// turn. A badge too small to see is taken as this many pixels.
constexpr double RestPixels = 0.5;
constexpr double SmallestPixels = 16.0;

// The largest miss of either turn that leaves the corners of a badge `pixels` across
// within RestPixels of their place at rest. At rest both turns are whole half turns; a
// miss of d (radians) about one axis moves a corner by pixels / 2 (1 - cos d) <=
// pixels d^2 / 4, and misses about both add at most pixels d^2 / 2 across: in all under
// 0.8 pixels d^2.
double RestDegreesFor(double pixels)
{
    constexpr double degree = std::numbers::pi / 180.0;
    return std::sqrt(RestPixels / (0.8 * std::max(pixels, SmallestPixels))) / degree;
}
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
    const auto [width, height] = PixelSize();
    const double rest = RestDegreesFor(std::max(width, height));
    bool moving = moving_;
    while (lastTick + StepMilliseconds <= now) {
        lastTick += StepMilliseconds;
        const auto [flip, turn] = targets(lastTick);
        const bool flipping = FollowTarget(flipFollower, flip, StepMilliseconds / 1000.0, rest);
        const bool turning = FollowTarget(turnFollower, turn, StepMilliseconds / 1000.0, rest);
        moving = flipping || turning;
    }
    const Clock e = now - epoch;
    nextChange = now + std::min(1500 - e % 1500, 3600 - e % 3600);
    moving_ = moving;
    return moving;
}

double GlDynamicSlaveButton::CornerMotion(double flipA, double turnA, double flipB, double turnB,
                                          double width, double height)
{
    // As drawn: turned about x by turn, then about y by flip, around the quad's middle,
    // seen straight on. A corner (x, y) of the unit quad lands at (x cos flip,
    // y cos turn + x sin flip sin turn).
    constexpr double degree = std::numbers::pi / 180.0;
    const auto corner = [&](double flip, double turn, double x, double y) {
        const double f = flip * degree;
        const double t = turn * degree;
        return std::pair{width * x * std::cos(f),
                         height * (y * std::cos(t) + x * std::sin(f) * std::sin(t))};
    };
    double farthest = 0.0;
    for (const double x : {-0.5, 0.5}) {
        for (const double y : {-0.5, 0.5}) {
            const auto [ax, ay] = corner(flipA, turnA, x, y);
            const auto [bx, by] = corner(flipB, turnB, x, y);
            farthest = std::max(farthest, std::hypot(bx - ax, by - ay));
        }
    }
    return farthest;
}

std::pair<double, double> GlDynamicSlaveButton::PixelSize() const
{
    const double scale = master != nullptr ? master->deviceScale : deviceScale;
    return {rect.width * scale, rect.height * scale};
}

double GlDynamicSlaveButton::PixelsMovedSinceShown() const
{
    const auto [width, height] = PixelSize();
    return CornerMotion(shownFlip_, shownTurn_, flipFollower.output(), turnFollower.output(), width,
                        height);
}

LayoutRect GlDynamicSlaveButton::ChangedArea() const
{
    // The corners of the unit quad turned as drawn (see CornerMotion), in the rectangle's
    // pixels from its middle, y up.
    constexpr double degree = std::numbers::pi / 180.0;
    double x0 = 0.0;
    double x1 = 0.0;
    double y0 = 0.0;
    double y1 = 0.0;
    for (const auto& [flip, turn] : {std::pair{shownFlip_, shownTurn_},
                                     std::pair{flipFollower.output(), turnFollower.output()}}) {
        for (const double x : {left - 0.5, right - 0.5}) {
            for (const double y : {bottom - 0.5, top - 0.5}) {
                const double px = rect.width * x * std::cos(flip * degree);
                const double py =
                    rect.height * (y * std::cos(turn * degree) +
                                   x * std::sin(flip * degree) * std::sin(turn * degree));
                x0 = std::min(x0, px);
                x1 = std::max(x1, px);
                y0 = std::min(y0, py);
                y1 = std::max(y1, py);
            }
        }
    }
    // A pixel more each way for the edges' filtering.
    const double mx = rect.x + rect.width / 2.0;
    const double my = rect.y + rect.height / 2.0;
    const int ax = std::max(rect.x, static_cast<int>(std::floor(mx + x0)) - 1);
    const int bx = std::min(rect.x + rect.width, static_cast<int>(std::ceil(mx + x1)) + 1);
    const int ay = std::max(rect.y, static_cast<int>(std::floor(my - y1)) - 1);
    const int by = std::min(rect.y + rect.height, static_cast<int>(std::ceil(my - y0)) + 1);
    return LayoutRect{ax, ay, std::max(0, bx - ax), std::max(0, by - ay)};
}

void GlDynamicSlaveButton::MarkShown()
{
    shownFlip_ = flipFollower.output();
    shownTurn_ = turnFollower.output();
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
