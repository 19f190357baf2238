#pragma once

#include "Game.h"

// A clock that stands still. Its wall-clock seconds are the seed of the next deal, so
// that each game of a run is dealt from a seed of its own.
class FixedClock : public GameClock {
  public:
    Clock Now() const override { return 0; }
    std::int64_t WallSeconds() const override { return seed; }
    std::int64_t seed = 0;
};
