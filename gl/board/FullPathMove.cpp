#include "FullPathMove.h"

#include "BoardLogic.h"
#include "FollowerStep.h"
#include "Game.h"
#include "ZenRule.h"

FullPathMove::FullPathMove(int x, int y, BoardLogic& canvas) : MoveController(x, y, canvas)
{
    const Clock now = canvas_.game().clock().Now();
    lineFollowers_.resize(static_cast<std::size_t>(n_));
    for (auto& follower : lineFollowers_)
        follower.configure(-10.0, -12.0, 0.0, now);
}

namespace {

bool ValidPath(int index, const std::vector<std::vector<Cell>>& paths)
{
    return index >= 0 && static_cast<std::size_t>(index) < paths.size();
}

} // namespace

double FullPathMove::RowTarget(int c) const
{
    const auto& paths = canvas_.game().paths;
    if (!ValidPath(currentPath_, paths) || !ValidPath(startPath_, paths))
        return 0.0;
    const auto& current = paths[static_cast<std::size_t>(currentPath_)];
    const auto& start = paths[static_cast<std::size_t>(startPath_)];
    int d = 0;
    for (std::size_t j = 0; j < current.size() && j < start.size(); ++j)
        if (current[j].row == c)
            d = current[j].col - start[j].col;
    return d * 2.0 / n_;
}

double FullPathMove::ColumnTarget(int c) const
{
    if (!ValidPath(currentPath_, columnPaths_) || !ValidPath(startPath_, columnPaths_))
        return 0.0;
    const auto& current = columnPaths_[static_cast<std::size_t>(currentPath_)];
    const auto& start = columnPaths_[static_cast<std::size_t>(startPath_)];
    int e = 0;
    for (std::size_t j = 0; j < current.size() && j < start.size(); ++j)
        if (current[j].col == c)
            e = current[j].row - start[j].row;
    return e * -2.0 / n_;
}

bool FullPathMove::Step(double dt)
{
    const Game& game = canvas_.game();
    if (game.rowDrag == game.columnDrag)
        return false;
    bool moving = false;
    for (int c = 0; c < n_; ++c) {
        if (c == n_ / 2)
            continue;
        const double target = game.rowDrag ? RowTarget(c) : ColumnTarget(c);
        moving = FollowTarget(lineFollowers_[static_cast<std::size_t>(c)], target, dt) || moving;
    }
    return moving;
}

double FullPathMove::RowOffset(int row, int /*column*/) const
{
    const int c = WrapIndex(row + n_, n_);
    return c == n_ / 2 ? 0.0 : lineFollowers_[static_cast<std::size_t>(c)].output();
}

double FullPathMove::ColumnOffset(int /*row*/, int column) const
{
    const int c = WrapIndex(column + n_, n_);
    return c == n_ / 2 ? 0.0 : lineFollowers_[static_cast<std::size_t>(c)].output();
}

Matrix FullPathMove::Result()
{
    if (canvas_.game().gameType == TypeZen)
        return ZenResult();
    return PathShiftResult();
}

Matrix FullPathMove::PathShiftResult() const
{
    const Game& game = canvas_.game();
    Matrix b = game.board;
    const auto& paths = game.paths;
    if (!ValidPath(currentPath_, paths) || !ValidPath(startPath_, paths))
        return b;
    b.rotateAllColumns(WrapIndex(rowShift_, n_));
    b.rotateAllRows(WrapIndex(columnShift_, n_));
    if (game.rowDrag) {
        const auto& current = paths[static_cast<std::size_t>(currentPath_)];
        const auto& start = paths[static_cast<std::size_t>(startPath_)];
        for (std::size_t j = 0; j < current.size() && j < start.size(); ++j)
            b.rotateRow(WrapIndex(current[j].col - start[j].col, n_), current[j].row);
    }
    if (game.columnDrag) {
        const auto& current = columnPaths_[static_cast<std::size_t>(currentPath_)];
        const auto& start = columnPaths_[static_cast<std::size_t>(startPath_)];
        for (std::size_t j = 0; j < current.size() && j < start.size(); ++j)
            b.rotateColumn(WrapIndex(current[j].row - start[j].row, n_), current[j].col);
    }
    b.rotateAllColumns(WrapIndex(-rowShift_, n_));
    b.rotateAllRows(WrapIndex(-columnShift_, n_));
    return b;
}

Matrix FullPathMove::ZenResult() const
{
    const Game& game = canvas_.game();
    Matrix b = game.board;
    const auto& paths = game.paths;
    if (!ValidPath(currentPath_, paths) || game.rowDrag == game.columnDrag)
        return b;
    // The zen move carries the pressed tile's code onto the cell of the current path that
    // shares its row (row drag) or column (column drag).
    const auto& current = paths[static_cast<std::size_t>(currentPath_)];
    for (const Cell& cell : current) {
        const bool sameLine =
            game.rowDrag ? cell.row == pressCell_.row : cell.col == pressCell_.col;
        if (sameLine) {
            hint::applyZenMoveToBoard(
                b, hint::shiftMove(pressCell_.row, pressCell_.col, cell.row, cell.col));
            return b;
        }
    }
    return b;
}
