#include "ZenZadnjaStaza.h"

namespace hint {

ZenZadnjaStaza::ZenZadnjaStaza(const Position& position) : ZenHint(position)
{
    start("\n\nInicijaliziram \"Zen ZadnjaStaza\"\n");
}

// Zen last path: code N+1 onto path N (the centre row) in one move, along column c+1,
// which meets every path but path 0 (already carrying code 1).
MoveQueue ZenZadnjaStaza::computeMoves()
{
    const int c = centre();
    const int b = c + 1;
    const int r = rowOf(b, n_ + 1);
    if (r < 0) // only on a board that is not a zen deal
        return {};
    sign_ = board_.at(r, b) - 1;
    pathIndex_ = pathCount() - 1;
    return {shiftMove(r, b, c, b)};
}

} // namespace hint
