#include "ZenPrvaStaza.h"

namespace hint {

ZenPrvaStaza::ZenPrvaStaza(const Position& position) : ZenHint(position)
{
    start("\n\nInicijaliziram \"Zen PrvaStaza\"\n");
}

// Zen first path: code 1 onto path 0 (the centre column) in one move. Row c+1 meets every
// path but the centre row; code 1 there is carried along it into the centre column, and
// code 1 missing from it stands on the centre row, which the cross swap turns into the
// centre column.
MoveQueue ZenPrvaStaza::computeMoves()
{
    const int c = centre();
    const int b = c + 1;
    const int col = columnOf(b, 1);
    sign_ = 0;
    if (col < 0)
        return {crossSwapMove()};
    return {shiftMove(b, col, b, c)};
}

} // namespace hint
