#pragma once

#include "GameTypes.h"
#include "GlSlaveWindow.h"
#include "TextureName.h"

#include <array>

class GlSlaveButton;

// The setup page with its four options. Each option has a hover box, lit under the
// pointer, and a tick box on top of it, showing the tick while the option is on.
class GlSetup : public GlSlaveWindow {
  public:
    enum Option { Music = 0, Sound = 1, FullScreen = 2, AutoHint = 3 };

    explicit GlSetup(MasterWindow* master) : GlSlaveWindow(master, ModeSetup) {}
    void Draw() override;
    // The tick boxes show the settings again.
    void UpdateTicks();

    std::array<GlSlaveButton*, 4> hoverBoxes{};
    std::array<GlSlaveButton*, 4> tickBoxes{};
    TextureName pageTexture = 0;
    bool loaded = false;
    TextureName tickTexture = 0;
    TextureName hoverTexture = 0;

  private:
    void LoadPictures();
};
