#pragma once

#include "GlSlaveWindow.h"
#include "SmoothFollower.h"

// The progress bar: follows the game's progress smoothly, from empty (-1) to full (+1).
class GlBar : public GlSlaveWindow {
  public:
    explicit GlBar(MasterWindow* master);
    void Draw() override;
    // Moves the bar towards its target up to now, in fixed steps of the clock; true once it
    // has settled (it then rests exactly on its target and asks for no more frames).
    bool Advance();

    SmoothFollower follower;
    // The clock time the bar has advanced to.
    Clock lastTick = 0;

  private:
    bool settled_ = true;
};
