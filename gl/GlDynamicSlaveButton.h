#pragma once

#include "GlSlaveButton.h"
#include "SmoothFollower.h"

#include <functional>

// The game badge of the main screen: the picture of the selected game choice, flipping
// about its vertical axis and turning about its horizontal axis. Tick advances the turn
// from the clock; Draw only reads it.
class GlDynamicSlaveButton : public GlSlaveButton {
  public:
    // Shown in every mode but the game choice (mask 191); command id 0.
    explicit GlDynamicSlaveButton(MasterWindow* master);

    void Draw() override;

    // Advances the turn to now in fixed steps of the clock (a gap of any length is
    // stepped through, up to a minute; beyond that the badge just takes up its turn).
    // Returns whether it still moves; when it does not, nextChange tells when its
    // targets move on.
    bool Tick(Clock now);
    Clock nextChange = 0;

    // The command id of the selected game-choice button; set by the screen that owns the
    // game-choice buttons. Until then the badge shows the initial choice, cmd::InitialGameChoice.
    std::function<int()> selectedChoice;

    SmoothFollower flipFollower;
    SmoothFollower turnFollower;
    Clock epoch = 0;
    // The clock time the turn has advanced to.
    Clock lastTick = 0;

  private:
    bool moving_ = true;
    Clock lastDraw_ = 0;
};
