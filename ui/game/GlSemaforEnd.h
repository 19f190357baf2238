#pragma once

#include "GlSlaveWindow.h"

// The end light: a stack of the tile values already gathered, in their colours.
class GlSemaforEnd : public GlSlaveWindow {
  public:
    explicit GlSemaforEnd(MasterWindow* master) : GlSlaveWindow(master, 255) {}
    void Draw() override;
    // The lights are silent.
    void OnHover(bool) override {}
};
