#pragma once

#include "GameTypes.h"
#include "GlSlaveWindow.h"
#include "TextureName.h"

#include <array>
#include <cstddef>
#include <string>

class GlSlaveButton;

// The setup page with its options. Each option has a hover box, lit under the pointer,
// and a tick box on top of it, showing the tick while the option is on. The scale's box
// shows the window scale itself (1, 1.5 or 2) instead of a tick.
class GlSetup : public GlSlaveWindow {
  public:
    enum Option { Music = 0, Sound = 1, FullScreen = 2, AutoHint = 3, Scale = 4, HintStyle = 5 };
    static constexpr std::size_t OptionCount = 6;

    explicit GlSetup(MasterWindow* master) : GlSlaveWindow(master, ModeSetup) {}
    void Draw() override;
    // The tick boxes show the settings again.
    void UpdateTicks();

    std::array<GlSlaveButton*, OptionCount> hoverBoxes{};
    std::array<GlSlaveButton*, OptionCount> tickBoxes{};
    // The window scale the scale box shows: the player's choice, or the screen's default.
    double windowScale = 1.0;
    TextureName pageTexture = 0;
    bool loaded = false;
    TextureName tickTexture = 0;
    TextureName hoverTexture = 0;

    // Where the scale box's text goes: the field DrawTextField fills, in canvas pixels.
    static LayoutRect ScaleValueField(const LayoutRect& box, const std::string& text);

  private:
    void LoadPictures();
    // The picture scale the pictures were read at.
    double loadedScale_ = 0.0;
};
