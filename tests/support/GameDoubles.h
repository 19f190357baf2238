#pragma once

#include "Game.h"
#include "GameView.h"
#include "StdRandom.h"

#include <algorithm>
#include <deque>
#include <optional>
#include <string>
#include <vector>

// The game's outside world for tests, benchmarks and fuzz targets: a clock that moves only
// when its owner moves it, random draws from a script, and a host that records what the
// game asked of the screen and the sound. Like the application, the host keeps the screen's
// view of the game and brings it up to every change, once it is shown the game (Show).
class TestClock : public GameClock {
  public:
    Clock Now() const override { return now; }
    // The seed of the next deal.
    std::int64_t WallSeconds() const override { return wallSeconds; }
    Clock now = 0;
    std::int64_t wallSeconds = 1;
};

// Plays back a script of draws, then hands out the steady value when one is set, else goes
// on with a seeded generator.
class ScriptedRandom : public GameRandom {
  public:
    void Reseed(unsigned seed) override { fallback.Reseed(seed); }
    int Next() override
    {
        ++draws;
        int v = 0;
        if (!script.empty()) {
            v = script.front();
            script.pop_front();
        } else {
            v = steady ? *steady : fallback.Next();
        }
        drawn.push_back(v);
        return v;
    }
    std::deque<int> script;
    std::optional<int> steady;
    StdRandom fallback;
    int draws = 0;
    std::vector<int> drawn; // every value handed out, in order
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
    void ReportRefusedSavedGame(const std::string& keptAs) override
    {
        refusedSavedGames.push_back(keptAs);
    }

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
    std::vector<std::string> refusedSavedGames; // where each was kept ("" when not)
    GameView view;

  private:
    Game* shown_ = nullptr;
};
