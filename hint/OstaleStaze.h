#pragma once

#include "Hint.h"

#include <optional>

namespace hint {

// Builds one of the other paths (the diagonals), one tile per hint: it plans which tile
// of the chosen code goes to which path cell, and hands out only the four or five moves
// that bring the first planned tile into its cell by cycling three tiles. Every other
// cell, and so every complete path, stays as it was.
class OstaleStaze : public Hint {
  public:
    OstaleStaze(const Position& position, int path);
    // The plan: one move record per pair (tile cell -> path cell).
    MoveQueue computeMoves() override;

    // The index of the first path holding the cell, -1 for the centre.
    int pathOf(Cell cell) const;
    // The nearest cell on an incomplete path along d's row (or column), if any.
    std::optional<Cell> findFreeCell(Cell d, bool alongRow) const;

  private:
    MoveQueue alignedCase(Cell s, Cell p);
    MoveQueue crossCase(Cell s, Cell p);
    MoveQueue scenario4(Cell s, Cell p);
    bool isFree(Cell cell) const;
};

} // namespace hint
