#pragma once

#include "GlSlaveButton.h"
#include "ResetConfirm.h"

// RESET of the statistics card: the first press only arms it and shows "press again",
// a second press while armed sends the reset command.
class GlResetButton : public GlSlaveButton {
  public:
    GlResetButton(MasterWindow* master, int modeMask, int commandId)
        : GlSlaveButton(master, modeMask, commandId)
    {
    }

    void Draw() override;
    void OnClick() override;

    ResetConfirm confirm;
};
