#pragma once

#include "GameTypes.h"
#include "SmoothFollower.h"

#include <vector>

// Animation state of one display cell of the board (indexed by GL row, column).
struct CellEffect {
    SmoothFollower tilt = SmoothFollower::wobble();
    SmoothFollower spin = SmoothFollower::standard();
    Clock spinTime = 0; // scheduled spin, 0 for none
    double spinTarget = 0.0; // degrees
    bool spinDone = false;
    bool hovered = false;
};

// The turning yin-yang that shows the tiles of newly completed paths.
struct PathEffect {
    PathEffect();
    SmoothFollower follower; // poles -10 and -20
    Clock start = 0;         // 0 while idle
    std::vector<int> values; // completed tile values to show, in order
    double period = 0.5;     // seconds per value
};
