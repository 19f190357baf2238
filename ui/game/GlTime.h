/*
 * Declares a panel that shows the game clock but stores no time.
 */
#pragma once

#include "GlSlaveWindow.h"

// The game clock, hours:minutes:seconds.
class GlTime : public GlSlaveWindow {
  public:
    explicit GlTime(MasterWindow* master) : GlSlaveWindow(master, 255) {}
    void Draw() override;
};
