#include "FullPathMove.h"

#include "BoardLogic.h"
#include "FollowerStep.h"
#include "Game.h"

#include <utility>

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
    if (canvas_.rowDrag == canvas_.columnDrag)
        return false;
    bool moving = false;
    for (int c = 0; c < n_; ++c) {
        if (c == n_ / 2)
            continue;
        const double target = canvas_.rowDrag ? RowTarget(c) : ColumnTarget(c);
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

Move FullPathMove::Result() const
{
    if (canvas_.game().gameType == TypeZen)
        return ZenShift();
    return PathShift();
}

Cell FullPathMove::OnBoard(Cell centred) const
{
    return Cell{WrapIndex(centred.row - rowShift_, n_), WrapIndex(centred.col - columnShift_, n_)};
}

Move FullPathMove::PathShift() const
{
    const Game& game = canvas_.game();
    const auto& paths = game.paths;
    if (!ValidPath(currentPath_, paths) || !ValidPath(startPath_, paths) ||
        canvas_.rowDrag == canvas_.columnDrag)
        return Move{};
    // Each line slides by the distance between the start path's cell and the current
    // path's cell on it (the centre line's cells all lie on one line: they add up).
    std::vector<int> amounts(static_cast<std::size_t>(n_), 0);
    const auto& pathsAlong = canvas_.rowDrag ? paths : columnPaths_;
    const auto& current = pathsAlong[static_cast<std::size_t>(currentPath_)];
    const auto& start = pathsAlong[static_cast<std::size_t>(startPath_)];
    for (std::size_t j = 0; j < current.size() && j < start.size(); ++j) {
        const Cell line = OnBoard(current[j]);
        if (canvas_.rowDrag)
            amounts[static_cast<std::size_t>(line.row)] += current[j].col - start[j].col;
        else
            amounts[static_cast<std::size_t>(line.col)] += current[j].row - start[j].row;
    }
    return Move::Path(canvas_.rowDrag, std::move(amounts));
}

Move FullPathMove::ZenShift() const
{
    const Game& game = canvas_.game();
    const auto& paths = game.paths;
    if (!ValidPath(currentPath_, paths) || canvas_.rowDrag == canvas_.columnDrag)
        return Move{};
    // The zen move carries the pressed tile's code onto the cell of the current path that
    // shares its row (row drag) or column (column drag).
    const auto& current = paths[static_cast<std::size_t>(currentPath_)];
    for (const Cell& cell : current) {
        const bool sameLine =
            canvas_.rowDrag ? cell.row == pressCell_.row : cell.col == pressCell_.col;
        if (sameLine)
            return Move::Zen(OnBoard(pressCell_), OnBoard(cell));
    }
    return Move{};
}

Matrix FullPathMove::PathShiftResult() const
{
    Matrix b = canvas_.game().board;
    ApplyMove(b, PathShift());
    return b;
}

Matrix FullPathMove::ZenResult() const
{
    Matrix b = canvas_.game().board;
    ApplyMove(b, ZenShift());
    return b;
}
