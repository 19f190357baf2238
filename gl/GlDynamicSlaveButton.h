#pragma once

#include "GlSlaveButton.h"
#include "SmoothFollower.h"

#include <functional>

// The game badge of the main screen: the picture of the selected game choice, flipping
// about its vertical axis and turning about its horizontal axis.
class GlDynamicSlaveButton : public GlSlaveButton {
  public:
    // Shown in every mode but the game choice (mask 191); command id 0.
    explicit GlDynamicSlaveButton(MasterWindow* master);

    void Draw() override;

    // The command id of the selected game-choice button; set by the screen that owns the
    // game-choice buttons. Until then the badge shows the initial choice, 10124.
    std::function<int()> selectedChoice;

    SmoothFollower flipFollower;
    SmoothFollower turnFollower;
    Clock epoch = 0;
};
