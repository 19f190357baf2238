#pragma once

#include "AtomicFileConfig.h"
#include "Game.h"
#include "GameDoubles.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

// A game on a real configuration file (a Store) in a folder of its own; the host keeps the
// screen's view of it.
template <typename Store> class GameFixture : public ::testing::Test {
  protected:
    GameFixture()
        : config(std::make_unique<Store>("DravoTest", dir.file("store.conf"))),
          game(std::make_unique<Game>(host, clock, random, *config))
    {
        clock.now = 10000;
        host.Show(*game);
        game->dataFolder = dir.str();
    }

    // A new game object on the same store (as at the next start of the program).
    void Restart()
    {
        game.reset();
        config = std::make_unique<Store>("DravoTest", dir.file("store.conf"));
        game = std::make_unique<Game>(host, clock, random, *config);
        host.Show(*game);
        game->dataFolder = dir.str();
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
        if (game->gameType == TypeZen) {
            // A zen game moves only by the zen rule: one zen move away, and the one back.
            Matrix start = game->goalBoard;
            ApplyMove(start, Move::Zen({0, 0}, {0, 1}));
            const int n = static_cast<int>(game->boardSize);
            for (int from = 0; from < n; ++from)
                for (int to = 0; to < n; ++to) {
                    Matrix back = start;
                    const Move move = Move::Zen({0, from}, {0, to});
                    ApplyMove(back, move);
                    if (back.equals(game->goalBoard)) {
                        game->board = start;
                        game->PlayMove(move);
                        return;
                    }
                }
            FAIL() << "no zen move back to the goal";
        }
        game->board = game->goalBoard;
        game->board.rotateRow(1, 0);
        game->PlayMove(Move::Row(0, -1));
    }

    TempFolder dir;
    RecordingHost host;
    TestClock clock;
    ScriptedRandom random;
    std::unique_ptr<Store> config;
    std::unique_ptr<Game> game;
};

using GameTest = GameFixture<AtomicFileConfig>;

// Counts of each tile code on a board.
inline std::vector<int> TileCounts(const Matrix& m)
{
    std::vector<int> counts(m.size() + 2, 0);
    for (int r = 0; r < static_cast<int>(m.size()); ++r)
        for (int c = 0; c < static_cast<int>(m.size()); ++c)
            ++counts.at(m.at(r, c));
    return counts;
}
