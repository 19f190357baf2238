#pragma once

#include "Game.h"
#include "GameView.h"

#include <algorithm>
#include <string>
#include <vector>

// The game's outside world for tests, benchmarks and fuzz targets: a clock that moves only
// when its owner moves it, and a host that records what the game asked of the screen and
// the sound. Like the application, the host keeps the screen's view of the game and brings
// it up to every change, once it is shown the game (Show).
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
    void Refresh(GameChange change) override
    {
        changes.push_back(change);
        if (shown_ != nullptr)
            view.Follow(change, *shown_);
    }
    void ReportMissingPicture(const std::string& file) override { missingPictures.push_back(file); }

    int count(SoundSlot slot) const
    {
        return static_cast<int>(std::count(sounds.begin(), sounds.end(), slot));
    }
    int count(GameChange change) const
    {
        return static_cast<int>(std::count(changes.begin(), changes.end(), change));
    }
    // The view follows this game from now on.
    void Show(Game& game) { shown_ = &game; }
    void clear()
    {
        sounds.clear();
        changes.clear();
        missingPictures.clear();
    }

    std::vector<SoundSlot> sounds;
    bool topWindow = true;
    std::vector<GameChange> changes;
    std::vector<std::string> missingPictures;
    GameView view;

  private:
    Game* shown_ = nullptr;
};
