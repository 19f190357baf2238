/*
 * Turns a move already made into offsets in cells that shrink to zero with time. Start stores each
 * line's whole travel, Step sets the share still to go from the clock, and RowCells and
 * ColumnCells multiply the two. That share changes only in Start and Step, so the offsets stand
 * still between steps.
 */
#include "MoveSlide.h"

#include <cmath>
#include <utility>

namespace {

// The shortest way round a line of n cells.
double Shortest(int d, int n)
{
    // On 5 cells a shift of 4 becomes -1 and 2 stays 2; on 6 cells the tie of 3 stays positive.
    d = WrapIndex(d, n);
    if (d > n / 2)
        d -= n;
    return d;
}

} // namespace

double MoveSlide::Remaining(Clock elapsed)
{
    if (elapsed <= 0)
        return 1.0;
    if (elapsed >= Milliseconds)
        return 0.0;
    // The step response of the path lines' followers (poles -10 and -12), read as the
    // share still to go: 1 - y(t) = 6 e^(-10 t) - 5 e^(-12 t).
    const double t = elapsed / 1000.0;
    // At 100 ms this gives about 0.70; just before 700 ms about 0.004 is left, so the cut to 0
    // hardly shows.
    return 6.0 * std::exp(-10.0 * t) - 5.0 * std::exp(-12.0 * t);
}

void MoveSlide::Start(const Matrix& before, const Matrix& after, const Move& move, Clock now,
                      std::size_t undoDepth)
{
    const int n = static_cast<int>(before.size());
    const Move m = Resolve(before, move);
    Along along = Along::Rows;
    std::vector<double> lines(static_cast<std::size_t>(n), 0.0);
    double right = 0.0;
    double down = 0.0;
    switch (m.kind) {
    case MoveKind::RowShift:
        lines[static_cast<std::size_t>(WrapIndex(m.index, n))] = Shortest(m.amount, n);
        break;
    case MoveKind::ColumnShift:
        along = Along::Columns;
        lines[static_cast<std::size_t>(WrapIndex(m.index, n))] = Shortest(m.amount, n);
        break;
    case MoveKind::PathMove:
        along = m.alongRows ? Along::Rows : Along::Columns;
        for (std::size_t i = 0; i < m.lineAmounts.size() && i < lines.size(); ++i)
            lines[i] = Shortest(m.lineAmounts[i], n);
        break;
    case MoveKind::WholeTorus:
        along = Along::Torus;
        right = Shortest(m.amount, n);
        down = Shortest(m.amountDown, n);
        break;
    default:
        // Kinds without sliding lines, the exchange among them, also end a slide still running.
        active_ = false;
        return;
    }
    if (n <= 0 || before.equals(after)) {
        active_ = false;
        return;
    }
    // What the running slide has still to go rides on along the same kind of line.
    if (active_ && along == along_ && lines_.size() == lines.size()) {
        // A line with 0.4 cells to go that is pushed one more cell the same way starts at 1.4, so
        // it does not jump. This must read the old lines_ and remaining_ before they are
        // overwritten below.
        for (std::size_t i = 0; i < lines.size(); ++i)
            lines[i] += lines_[i] * remaining_;
        right += torusRight_ * remaining_;
        down += torusDown_ * remaining_;
    }
    active_ = true;
    along_ = along;
    lines_ = std::move(lines);
    torusRight_ = right;
    torusDown_ = down;
    start_ = now;
    remaining_ = 1.0;
    after_ = after;
    undoDepth_ = undoDepth;
}

bool MoveSlide::Step(Clock now)
{
    if (!active_)
        return false;
    remaining_ = Remaining(now - start_);
    if (remaining_ <= 0.0)
        active_ = false;
    return active_;
}

double MoveSlide::RowCells(int row) const
{
    if (!active_ || along_ != Along::Rows || lines_.empty())
        return 0.0;
    return lines_[static_cast<std::size_t>(WrapIndex(row, static_cast<int>(lines_.size())))] *
           remaining_;
}

double MoveSlide::ColumnCells(int column) const
{
    if (!active_ || along_ != Along::Columns || lines_.empty())
        return 0.0;
    return lines_[static_cast<std::size_t>(WrapIndex(column, static_cast<int>(lines_.size())))] *
           remaining_;
}
