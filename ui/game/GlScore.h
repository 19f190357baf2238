#pragma once

#include "GlSlaveWindow.h"

// The points of the game: progress times the game type's multiplier.
class GlScore : public GlSlaveWindow {
  public:
    explicit GlScore(MasterWindow* master) : GlSlaveWindow(master, 255) {}
    void Draw() override;
};
