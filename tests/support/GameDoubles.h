#pragma once

#include "Game.h"

#include <functional>
#include <string>
#include <vector>

// The game's outside world for headless tests: a clock that moves only when a test moves
// it, and a host that records what the game asked of the windows and the sound.
class TestClock : public GameClock {
  public:
    Clock Now() const override { return now; }
    // The seed of the next deal.
    std::int64_t WallSeconds() const override { return wallSeconds; }
    Clock now = 0;
    std::int64_t wallSeconds = 1;
};

class RecordingHost : public GameHost {
  public:
    void PlaySound(SoundSlot slot) override { sounds.push_back(slot); }
    bool HasTopWindow() const override { return topWindow; }
    void RefreshTopWindow() override { ++refreshes; }
    void UpdateTopWindowNow() override { ++updates; }
    void RelayoutMainWindow() override { ++relayouts; }
    void ReloadTilePictures() override { ++tileReloads; }
    void ReportMissingPicture(const std::string& file) override { missingPictures.push_back(file); }
    void HintMoveMade() override
    {
        ++hintMoves;
        if (onHintMove)
            onHintMove();
    }

    int count(SoundSlot slot) const
    {
        int n = 0;
        for (SoundSlot s : sounds)
            n += s == slot;
        return n;
    }

    std::vector<SoundSlot> sounds;
    bool topWindow = true;
    int refreshes = 0;
    int updates = 0;
    int relayouts = 0;
    int tileReloads = 0;
    int hintMoves = 0;
    std::vector<std::string> missingPictures;
    // What the application does with a player move: the board hands it to the hint.
    std::function<void()> onHintMove;
};
