/*
 * Wraps a Mersenne Twister, so equal seeds repeat the same sequence of draws.
 */
#pragma once

#include "Game.h"

#include <random>

// The game's pseudo-random generator: integers 0 ... 32767.
class StdRandom : public GameRandom {
  public:
    explicit StdRandom(unsigned seed = 1);
    void Reseed(unsigned seed) override;
    int Next() override;

  private:
    std::mt19937 engine_;
};
