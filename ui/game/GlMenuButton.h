#pragma once

#include "GlButton.h"

// An entry of the pop-up menu: its strip of the menu picture, shown while the menu is
// open, highlighted under the pointer.
class GlMenuButton : public GlButton {
  public:
    GlMenuButton(MasterWindow* master, GameScreenState& screen, hint::HintSlot& hints,
                 int commandId);
    void Draw() override;

    float lower = 0.0f;
    float upper = 1.0f;
};
