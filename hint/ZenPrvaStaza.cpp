#include "ZenPrvaStaza.h"

namespace hint {

ZenPrvaStaza::ZenPrvaStaza(const Position& position) : ZenHint(position)
{
    start("\n\nInicijaliziram \"Zen PrvaStaza\"\n");
}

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
