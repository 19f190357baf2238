#pragma once

#include "Hint.h"
#include "Move.h"

#include <string>
#include <vector>

namespace hint {

// A hint that hands out a planned shortest way, move by move, as arrows. The plan is
// given in board moves on the position's board; the hint keeps the count of the moves
// that count (the exchange is free) for the hint card ("3 of 8").
class ShortestHint : public Hint {
  public:
    ShortestHint(const Position& position, int gameType, const std::vector<Move>& way);

    MoveQueue computeMoves() override { return planned_; }
    Followed advance(const Matrix& board, int gameType) override;

    // Counted moves still to make, and in the whole plan since the hint began.
    int movesLeft() const;
    int movesInPlan() const { return countedDone_ + movesLeft(); }
    // Swaps in a better plan for the game's board as it stands (the hint's own board).
    void replacePlan(const Matrix& board, const std::vector<Move>& way);

  private:
    void markFront();

    int gameType_;
    MoveQueue planned_;
    int countedDone_ = 0;
};

// The plan's moves as the arrows of a hint, on a board whose yin-yang may be anywhere.
MoveQueue hintMovesOf(const Matrix& board, const Matrix& goal, int gameType,
                      const std::vector<Move>& plan);
// The "3 of 8" of the hint card.
std::string movesLeftText(int left, int total);

} // namespace hint
