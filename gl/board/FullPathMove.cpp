/*
 * Turns the drag of a whole path into one slide per row or column. While the drag lasts, Step
 * compares the start path with the current path, gives each line's follower a target and advances
 * it; RowOffset and ColumnOffset only read what the followers have reached. Result works from the
 * same pair of paths but counts in whole cells, so the move does not depend on how far the glide
 * has come. Until the facts say the drag is decided, Step does nothing and the move is empty.
 */
#include "FullPathMove.h"

#include "FollowerStep.h"

#include <utility>

FullPathMove::FullPathMove(const DragFacts& facts, std::vector<std::vector<Cell>> paths,
                           Matrix board, bool zen, Clock now)
    : MoveController(facts, std::move(paths)), board_(std::move(board)), zen_(zen)
{
    // One follower per line, indexed by the centred line number from 0 to n_ - 1, which is how
    // Step and the two offset methods look them up.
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

// The distance in columns between the two paths on row c, in drawing units where the board is 2
// wide. With n_ = 5, a start cell in column 1 and a current cell in column 3 give d = 2 and a
// target of 0.8. A row that neither path meets at the same index stays at 0.
double FullPathMove::RowTarget(int c) const
{
    const auto& paths = paths_;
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
    // The sign flips because rows count downwards while the drawing's y grows upwards: with n_ =
    // 5, two rows down is e = 2 and a target of -0.8.
    return e * -2.0 / n_;
}

bool FullPathMove::Step(double dt)
{
    if (!facts_.Decided())
        return false;
    bool moving = false;
    for (int c = 0; c < n_; ++c) {
        // The centre line can hold several cells of a path, so it has no single distance to glide
        // by; it gets no target and the offset methods answer 0 for it.
        if (c == n_ / 2)
            continue;
        const double target = facts_.alongRows ? RowTarget(c) : ColumnTarget(c);
        // FollowTarget stands before the || on purpose: the other way round, the first moving line
        // would short-circuit the call and the lines after it would not advance in this step.
        moving = FollowTarget(lineFollowers_[static_cast<std::size_t>(c)], target, dt) || moving;
    }
    return moving;
}

double FullPathMove::RowOffset(int row, int /*column*/) const
{
    // Adding n_ and wrapping lets the caller ask for the copies just outside the board: with n_ =
    // 5, row -1 becomes 4 and slides with the last row.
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
    if (zen_)
        return ZenShift();
    return PathShift();
}

Cell FullPathMove::OnBoard(Cell centred) const
{
    return Cell{WrapIndex(centred.row - rowShift_, n_), WrapIndex(centred.col - columnShift_, n_)};
}

Move FullPathMove::PathShift() const
{
    const auto& paths = paths_;
    if (!ValidPath(currentPath_, paths) || !ValidPath(startPath_, paths) || !facts_.Decided())
        return Move{};
    // Each line slides by the distance between the start path's cell and the current
    // path's cell on it (the centre line's cells all lie on one line: they add up).
    std::vector<int> amounts(static_cast<std::size_t>(n_), 0);
    const auto& pathsAlong = facts_.alongRows ? paths : columnPaths_;
    const auto& current = pathsAlong[static_cast<std::size_t>(currentPath_)];
    const auto& start = pathsAlong[static_cast<std::size_t>(startPath_)];
    for (std::size_t j = 0; j < current.size() && j < start.size(); ++j) {
        // The amounts are indexed by board line, while the distance is taken from the centred
        // cells before wrapping, so its sign and size survive a path that crosses the board's
        // edge.
        const Cell line = OnBoard(current[j]);
        if (facts_.alongRows)
            amounts[static_cast<std::size_t>(line.row)] += current[j].col - start[j].col;
        else
            amounts[static_cast<std::size_t>(line.col)] += current[j].row - start[j].row;
    }
    return Move::Path(facts_.alongRows, std::move(amounts));
}

Move FullPathMove::ZenShift() const
{
    const auto& paths = paths_;
    if (!ValidPath(currentPath_, paths) || !facts_.Decided())
        return Move{};
    // The zen move carries the pressed tile's code onto the cell of the current path that
    // shares its row (row drag) or column (column drag).
    const auto& current = paths[static_cast<std::size_t>(currentPath_)];
    // The first cell on the pressed tile's line decides. If the current path has none there, the
    // move stays empty.
    for (const Cell& cell : current) {
        const bool sameLine =
            facts_.alongRows ? cell.row == pressCell_.row : cell.col == pressCell_.col;
        if (sameLine)
            return Move::Zen(OnBoard(pressCell_), OnBoard(cell));
    }
    return Move{};
}

Matrix FullPathMove::PathShiftResult() const
{
    // The move is applied to a copy, so board_ keeps the position at the press and the result can
    // be asked for again.
    Matrix b = board_;
    ApplyMove(b, PathShift());
    return b;
}

Matrix FullPathMove::ZenResult() const
{
    Matrix b = board_;
    ApplyMove(b, ZenShift());
    return b;
}
