#pragma once

#include "CommandIds.h"
#include "LayoutRect.h"

class GlDynamicSlaveButton;

// What the panels of the game screen share besides the game itself: the pop-up menu's
// area and open flag, and which game choice is selected (and shown by the badge).
struct GameScreenState {
    static constexpr int InitialChoice = cmd::InitialGameChoice;

    LayoutRect menuArea;
    bool menuOpen = false;
    int selectedChoice = InitialChoice;
    GlDynamicSlaveButton* badge = nullptr;
};
