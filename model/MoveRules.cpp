/*
 * Decides which moves a game type permits, turns a drag into a move and finds the tiles that form
 * a path with a pressed one. LineMove does not apply the rules itself; MoveAllowed judges the
 * finished move against the board.
 */
#include "MoveRules.h"

#include <algorithm>

bool MoveAllowed(int gameType, const Matrix& board, const Move& move)
{
    const bool fixed = gameType == TypeFixed;
    const bool zen = gameType == TypeZen;
    // Tested before the kinds, so it also stops zen moves along the yin-yang's line.
    if ((fixed || zen) && SlidesYinYangLine(board, move))
        return false;
    switch (move.kind) {
    case MoveKind::WholeTorus:
        return !fixed;
    case MoveKind::RowShift:
    case MoveKind::ColumnShift:
    case MoveKind::PathMove:
        // Every drag in a zen game is a zen move.
        return !zen;
    default:
        return true;
    }
}

Move LineMove(int gameType, int n, Cell from, int dr, int dc)
{
    // The target wraps: on side 5, one step right from (2, 4) is (2, 0).
    if (gameType == TypeZen)
        return Move::Zen(from, Cell{WrapIndex(from.row + dr, n), WrapIndex(from.col + dc, n)});
    if (dc != 0)
        return Move::Row(from.row, dc);
    return Move::Column(from.col, dr);
}

std::vector<Cell> PathTiles(const Matrix& board, const Matrix& alignedGoal, Cell cell)
{
    const int n = static_cast<int>(board.size());
    std::vector<Cell> tiles;
    if (n <= 0 || alignedGoal.size() != board.size())
        return tiles;
    const Cell at{WrapIndex(cell.row, n), WrapIndex(cell.col, n)};
    const int code = board.at(at.row, at.col);
    const int goal = alignedGoal.at(at.row, at.col);
    // Code and goal are each compared with those at the pressed cell, not with one another, so a
    // full path standing in another path's place counts.
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            if (board.at(r, c) == code && alignedGoal.at(r, c) == goal)
                tiles.push_back(Cell{r, c});
    return tiles;
}

bool PressTakesPath(int gameType, const Matrix& board, const Matrix& alignedGoal, Cell cell)
{
    if (gameType == TypeZen)
        return true;
    const int n = static_cast<int>(board.size());
    // A full path has n-1 tiles, 4 on side 5. The n > 1 test keeps an empty list from matching
    // when n is 1.
    return n > 1 && PathTiles(board, alignedGoal, cell).size() == static_cast<std::size_t>(n - 1);
}
