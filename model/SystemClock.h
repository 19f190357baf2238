#pragma once

#include "Game.h"

#include <chrono>

// The program's millisecond clock: steady time since the clock was made.
class SystemClock : public GameClock {
  public:
    SystemClock();
    Clock Now() const override;
    std::int64_t WallSeconds() const override;

  private:
    std::chrono::steady_clock::time_point start_;
};
