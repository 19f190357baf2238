/*
 * Moves a follower towards a target and settles it there once it is close enough. Both functions
 * compare with AtRest, a copy settled on the target, so only FollowTarget changes the caller's
 * follower.
 */
#include "FollowerStep.h"

#include <cmath>

namespace {

SmoothFollower AtRest(const SmoothFollower& follower, double target)
{
    SmoothFollower rest = follower;
    rest.reset(target);
    // A zero step brings the output in line with the state.
    rest.step(target, 0.0);
    return rest;
}

} // namespace

bool RestsOn(const SmoothFollower& follower, double target)
{
    const SmoothFollower rest = AtRest(follower, target);
    return follower.x1() == rest.x1() && follower.x2() == rest.x2();
}

bool FollowTarget(SmoothFollower& follower, double target, double dt, double tolerance)
{
    const SmoothFollower rest = AtRest(follower, target);
    if (follower.x1() == rest.x1() && follower.x2() == rest.x2())
        return false;
    follower.step(target, dt);
    if (std::abs(follower.x1() - rest.x1()) > tolerance ||
        std::abs(follower.x2() - rest.x2()) > 10.0 * tolerance)
        return true;
    // Taking over the exact rest state lets later calls with this target return early.
    follower = rest;
    return false;
}
