#pragma once

#include "GlSlaveWindow.h"

struct GameScreenState;
namespace hint {
class HintSlot;
}

// A game choice of the matrix menu (or, through GlMenuButton, an entry of the pop-up
// menu): sends its command, and a game choice becomes the selected one.
class GlButton : public GlSlaveWindow {
  public:
    GlButton(MasterWindow* master, GameScreenState& screen, hint::HintSlot& hints, int commandId,
             bool gameButton = true, int modeMask = 64);

    // The highlight under the pointer and the selection mark; the face of the button is
    // part of the matrix menu picture behind it.
    void Draw() override;
    void OnClick() override;
    void OnHover(bool pressed) override;

    bool pressed = false;
    bool gameButton = true;
    int commandId = 0;

  protected:
    GameScreenState& screen_;
    hint::HintSlot& hints_;
};
