/*
 * Shows the moves made and, once known, the deal's par.
 */
#pragma once

#include "GlSlaveWindow.h"

// The move counter.
class GlMoves : public GlSlaveWindow {
  public:
    explicit GlMoves(MasterWindow* master) : GlSlaveWindow(master, 255) {}
    void Draw() override;
};
