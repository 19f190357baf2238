#pragma once

#include "HintMove.h"

#include <functional>
#include <string>

class Game;
namespace hint {
class HintSlot;
}

// Plays a game the way a player who follows every hint would: asks for a hint whenever
// none is showing and makes the shown move on the real board, until the game is won or
// the hints stop helping.
class HintPlayer {
  public:
    struct Result {
        bool solved = false;
        int moves = 0;
        int hints = 0;
        std::string stall; // why the game stalled; empty when solved
    };

    static constexpr int MoveCap = 10000;

    HintPlayer(Game& game, hint::HintSlot& slot) : game_(game), slot_(slot) {}

    // onMove, when set, sees every hinted move before it is made.
    Result play(const std::function<void(const hint::HintMove&)>& onMove = {});

  private:
    // False when a player could not make the move.
    bool makeMove(const hint::HintMove& m, std::string& why);

    Game& game_;
    hint::HintSlot& slot_;
};
