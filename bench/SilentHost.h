#pragma once

#include "Game.h"

#include <functional>

// A game host with no windows and no sound. A player move is passed on to the hint.
class SilentHost : public GameHost {
  public:
    void PlaySound(SoundSlot) override {}
    bool HasTopWindow() const override { return false; }
    void RefreshTopWindow() override {}
    void UpdateTopWindowNow() override {}
    void RelayoutMainWindow() override {}
    void ReloadTilePictures() override {}
    void HintMoveMade() override
    {
        if (onMove)
            onMove();
    }

    std::function<void()> onMove;
};
