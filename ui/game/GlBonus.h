#pragma once

#include "GameTypes.h"
#include "GlSlaveWindow.h"

// The bonus card of a won game: basic, time and moves bonus and their total.
class GlBonus : public GlSlaveWindow {
  public:
    explicit GlBonus(MasterWindow* master) : GlSlaveWindow(master, 4) {}
    void Draw() override;
    // Closes the card and starts the next game.
    void OnClick() override;

    LayoutRect basic;
    LayoutRect moves;
    LayoutRect time;
    LayoutRect total;
};
