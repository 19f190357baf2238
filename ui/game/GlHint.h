#pragma once

#include "GameTypes.h"
#include "GlSlaveWindow.h"

struct GameScreenState;
namespace hint {
class HintSlot;
}

// The hint card: a small picture of the board with the path being built, the tiles to
// gather and the marks of the hint, and a row of icons for its planned moves.
class GlHint : public GlSlaveWindow {
  public:
    GlHint(MasterWindow* master, GameScreenState& screen, hint::HintSlot& hints);
    void Draw() override;

    LayoutRect matrix;  // relative to the card
    LayoutRect monitor; // relative to the card

  private:
    void DrawBoardPicture();
    void DrawProgressRow();

    GameScreenState& screen_;
    hint::HintSlot& hints_;
};
