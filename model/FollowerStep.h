#pragma once

#include "SmoothFollower.h"

// Animations advance in fixed steps of the clock and stop asking for frames once they come
// to rest: these step a follower and tell whether it still moves.

// Steps the follower towards target over dt seconds. One that has come to rest on the
// target (its state within tolerance, its rate within ten times that) snaps onto it and
// is not stepped again while the target stays. True while it still moves.
bool FollowTarget(SmoothFollower& follower, double target, double dt, double tolerance = 1e-4);

// True when the follower rests exactly on target.
bool RestsOn(const SmoothFollower& follower, double target);
