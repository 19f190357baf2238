#pragma once

#include "GameTypes.h"
#include "GlSlaveWindow.h"
#include "TextureName.h"

#include <array>

class GlSlaveButton;

// The setup page with its options. Each option has a hover box, lit under the
// pointer, and a tick box on top of it, showing the tick while the option is on.
class GlSetup : public GlSlaveWindow {
  public:
    enum Option { Music = 0, Sound = 1, FullScreen = 2, AutoHint = 3, HintStyle = 4 };
    static constexpr std::size_t OptionCount = 5;

    explicit GlSetup(MasterWindow* master) : GlSlaveWindow(master, ModeSetup) {}
    void Draw() override;
    // The tick boxes show the settings again.
    void UpdateTicks();

    std::array<GlSlaveButton*, OptionCount> hoverBoxes{};
    std::array<GlSlaveButton*, OptionCount> tickBoxes{};
    TextureName pageTexture = 0;
    bool loaded = false;
    TextureName tickTexture = 0;
    TextureName hoverTexture = 0;

  private:
    void LoadPictures();
};
