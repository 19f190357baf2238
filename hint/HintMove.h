#pragma once

namespace hint {

// Move kinds.
inline constexpr int KindShift = 1;
inline constexpr int KindCrossSwap = 2; // the yin-yang's exchange; all four cells are 0
// A path move outside zen games: the tile on from-cell takes its whole path (its colour
// fills it) and every row (column) slides by its distance from the yin-yang's row
// (column) times the step that carries from-cell onto to-cell.
inline constexpr int KindPath = 3;

// One step a hint hands out, as the arrow the board draws for it: from the tile to the
// cell it should reach. All cells are in normalised coordinates (the yin-yang on the
// centre cell). A shift along a row when the two rows are equal, otherwise along the
// column of the from-cell. The all-zero record (valid false) stands for no move.
//
// The move the arrow stands for is a Move (model/Move.h): hint::centredMove gives it on
// the hint's board, hint::boardMove on the game's. Everything that makes or follows the
// move (the hint's own board, the marks, the keyboard's H, a followed hint) goes through
// that Move, so a shift means the same to the hints as to the board.
struct HintMove {
    int fromRow = 0;
    int fromCol = 0;
    int toRow = 0;
    int toCol = 0;
    int kind = 0;
    bool valid = false;

    bool isRowShift() const { return fromRow == toRow; }
    bool operator==(const HintMove&) const = default;
};

inline HintMove shiftMove(int fromRow, int fromCol, int toRow, int toCol)
{
    return HintMove{fromRow, fromCol, toRow, toCol, KindShift, true};
}

inline HintMove crossSwapMove()
{
    return HintMove{0, 0, 0, 0, KindCrossSwap, true};
}

} // namespace hint
