/*
 * Turns the game's state into the progress bar's target, and tells when the shown value has all
 * but reached it.
 */
#include "BarMath.h"

#include "Game.h"

#include <cmath>

double BarTarget(const Game& game)
{
    if (game.gameType != TypeZen)
        return 2.0 * game.completionRatio - 1.0;
    if (game.paths.empty())
        return -1.0;
    const int n = static_cast<int>(game.boardSize);
    auto reduce = [n](int v) {
        while (v < 0)
            v += n;
        return v % n;
    };
    int count = 0;
    for (const auto& path : game.paths) {
        if (path.empty())
            continue;
        const int row = reduce(path.front().row);
        const int col = reduce(path.front().col);
        if (game.board.at(row, col) == game.goalBoard.at(row, col))
            ++count;
    }
    // Empty paths are skipped in the count yet still divide: 3 matches among 4 paths give 0.5.
    return 2.0 * count / static_cast<double>(game.paths.size()) - 1.0;
}

bool BarSettled(double target, double output)
{
    return std::fabs(target - output) < 0.005;
}
