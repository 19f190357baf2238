#include "ZenOstaleStaze.h"

namespace hint {

ZenOstaleStaze::ZenOstaleStaze(const Position& position) : ZenHint(position)
{
    start("\n\nInicijaliziram \"Zen OstaleStaze\"\n");
}

// Zen other paths: the first incomplete diagonal path i takes its goal code e = i+1 in five
// moves, with paths 0 and N kept whole. g is e's goal column in row c+1, h the column where
// e stands now.
MoveQueue ZenOstaleStaze::computeMoves()
{
    int i = 1;
    while (i <= pathCount() - 2 && pathDone(i))
        ++i;
    if (i > pathCount() - 2)
        return {};
    const int n = n_;
    const int c = centre();
    const int e = i + 1;
    int g = -1;
    int h = -1;
    for (int col = 0; col < n; ++col) {
        if (g < 0 && goal_.at(c + 1, col) == e)
            g = col;
        if (h < 0 && board_.at(c + 1, col) == e)
            h = col;
    }
    pathIndex_ = i;
    sign_ = board_.at(c + 1, h) - 1;
    const int k = g == c ? h : (c + n + h - g) % n;
    // Path i's code onto path 0, code e onto path N, the cross swap trades those two, and
    // the last two moves take the first two back: e and path i's old code change places.
    return {shiftMove(c + 1, g, c + 1, c), shiftMove(c + 1, k, c, k), crossSwapMove(),
            shiftMove(c, k, c + 1, k), shiftMove(c + 1, c, c + 1, g)};
}

} // namespace hint
