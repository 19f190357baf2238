#pragma once

#include "GlSlaveWindow.h"
#include "SmoothFollower.h"

// The progress bar: follows the game's progress smoothly, from empty (-1) to full (+1).
class GlBar : public GlSlaveWindow {
  public:
    explicit GlBar(MasterWindow* master);
    void Draw() override;
    // Moves the bar towards its target by the time since the last step; true once it
    // has settled.
    bool Advance();

    SmoothFollower follower;
};
