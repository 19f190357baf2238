#pragma once

#include "GameTypes.h"

// RESET on the statistics card wipes a player's record for good, so it takes two presses:
// the first arms it (the button then says so), a second one while it is armed resets. It
// disarms by itself after a few seconds, when the pointer leaves it or the card closes.
class ResetConfirm {
  public:
    static constexpr Clock ArmedMilliseconds = 4000;

    // A press at clock time now. True when this press resets.
    bool Press(Clock now)
    {
        if (Armed(now)) {
            armed_ = false;
            return true;
        }
        armed_ = true;
        armedAt_ = now;
        return false;
    }
    bool Armed(Clock now) const { return armed_ && now - armedAt_ < ArmedMilliseconds; }
    // The time the armed state runs out (meaningful while armed).
    Clock ExpiresAt() const { return armedAt_ + ArmedMilliseconds; }
    void Cancel() { armed_ = false; }

  private:
    bool armed_ = false;
    Clock armedAt_ = 0;
};
