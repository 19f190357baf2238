#pragma once

#include "AtomicFileConfig.h"
#include "Game.h"
#include "StdRandom.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

// A folder of its own under the temporary folder, removed afterwards.
class TempDir {
  public:
    // Memory-backed when the machine has it: every store write syncs to disk.
    TempDir()
    {
        std::error_code ec;
        const std::filesystem::path base =
            std::filesystem::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0
                ? std::filesystem::path("/dev/shm")
                : std::filesystem::temp_directory_path();
        std::string pattern = (base / "dravo-test-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    ~TempDir()
    {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

  private:
    std::string path_;
};

class FixedClock : public GameClock {
  public:
    Clock Now() const override { return now; }
    std::int64_t WallSeconds() const override { return wallSeconds; }
    Clock now = 10000;
    std::int64_t wallSeconds = 1;
};

// Plays back a script of draws, then goes on with a seeded generator.
class ScriptedRandom : public GameRandom {
  public:
    void Reseed(unsigned seed) override { fallback.Reseed(seed); }
    int Next() override
    {
        ++draws;
        if (script.empty())
            return fallback.Next();
        const int v = script.front();
        script.pop_front();
        return v;
    }
    std::deque<int> script;
    StdRandom fallback;
    int draws = 0;
};

class RecordingHost : public GameHost {
  public:
    void PlaySound(SoundSlot slot) override { sounds.push_back(slot); }
    bool HasTopWindow() const override { return topWindow; }
    void RefreshTopWindow() override { ++refreshes; }
    void UpdateTopWindowNow() override { ++updates; }
    void RelayoutMainWindow() override { ++relayouts; }
    void ReloadTilePictures() override { ++tileReloads; }
    void HintMoveMade() override { ++hintMoves; }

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
};

// A game on a real configuration file in a folder of its own.
class GameTest : public ::testing::Test {
  protected:
    GameTest()
        : config(std::make_unique<AtomicFileConfig>("DravoTest", dir.file("store.conf"))),
          game(std::make_unique<Game>(host, clock, random, *config))
    {
        game->dataFolder = dir.path();
    }

    // A new game object on the same store (as at the next start of the program).
    void Restart()
    {
        game.reset();
        config = std::make_unique<AtomicFileConfig>("DravoTest", dir.file("store.conf"));
        game = std::make_unique<Game>(host, clock, random, *config);
        game->dataFolder = dir.path();
    }

    long Stat(const std::string& key)
    {
        long v = -1;
        config->Read(key, &v, -1L);
        return v;
    }

    // Puts the board one row move away from the goal and makes that move.
    void WinByMove()
    {
        game->board = game->goalBoard;
        game->board.rotateRow(1, 0);
        game->BeginDrag();
        game->board.rotateRow(-1, 0);
        game->EndDrag(false);
    }

    TempDir dir;
    RecordingHost host;
    FixedClock clock;
    ScriptedRandom random;
    std::unique_ptr<AtomicFileConfig> config;
    std::unique_ptr<Game> game;
};

// Counts of each tile code on a board.
inline std::vector<int> TileCounts(const Matrix& m)
{
    std::vector<int> counts(m.size() + 2, 0);
    for (int r = 0; r < static_cast<int>(m.size()); ++r)
        for (int c = 0; c < static_cast<int>(m.size()); ++c)
            ++counts.at(m.at(r, c));
    return counts;
}
