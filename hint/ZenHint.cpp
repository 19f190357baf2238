/*
 * Plans and traces a zen hint in a single start() call from the derived constructor, and looks up
 * a code along one row or column, with -1 for none.
 */
#include "ZenHint.h"

#include "TraceLog.h"

namespace hint {

void ZenHint::start(const char* heading)
{
    trace(heading);
    pathIndex_ = 0;
    plan();
    batchSize_ = static_cast<int>(moves_.size());
    traceMoves("", " -> ");
    traceNextMove();
}

int ZenHint::columnOf(int row, int code) const
{
    for (int col = 0; col < n_; ++col)
        if (board_.at(row, col) == code)
            return col;
    return -1;
}

int ZenHint::rowOf(int col, int code) const
{
    for (int row = 0; row < n_; ++row)
        if (board_.at(row, col) == code)
            return row;
    return -1;
}

} // namespace hint
