#pragma once

#include "GameTypes.h"
#include "GlSlaveWindow.h"

// On the game card during a series: which of its games is on the board ("GAME 2 OF 4").
// Hidden, as the game's badge is, while the game choices cover the card.
class GlSeries : public GlSlaveWindow {
  public:
    explicit GlSeries(MasterWindow* master) : GlSlaveWindow(master, 255 & ~ModeMatrixMenu) {}
    void Draw() override;
};
