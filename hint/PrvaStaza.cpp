#include "PrvaStaza.h"

#include "TraceLog.h"

#include <algorithm>

namespace hint {

PrvaStaza::PrvaStaza(const Position& position) : Hint(position)
{
    trace("\n\nInicijaliziram \"Hint PrvaStaza\"\n");
    pathIndex_ = 0;
    plan();
    traceMoves("", " -> ");
    traceNextMove();
}

// First path: every tile of the sign (the code most of path 0 holds) that is not on the
// path is shifted onto an open cell of it, the centre column; other paths may be disturbed.
MoveQueue PrvaStaza::computeMoves()
{
    const CellList& path = paths_[0];
    sign_ = majoritySign(board_, path);
    auto [tiles, open] = separate(signCells(board_, sign_), path);
    MoveQueue out;
    CellList leftover;

    // A tile sharing a row with an open path cell needs one row shift; the path has one
    // cell per row, so no other path cell moves.
    for (std::size_t pos = 0; pos < tiles.size(); ++pos) {
        const Cell s = tiles[pos];
        const auto p = std::find_if(open.begin(), open.end(),
                                    [&](const Cell& cell) { return cell.row == s.row; });
        if (p == open.end()) {
            leftover.push_back(s);
            continue;
        }
        if (p->col != s.col) {
            const HintMove m = shiftMove(s.row, s.col, p->row, p->col);
            out.push_back(m);
            trackList(tiles, m, pos, n_);
        }
        open.erase(p);
    }

    // The rest first go along their column into the row of an open cell, then along it.
    // An earlier shift may already have carried a tile into its row or column; a shift
    // that changes nothing is left out, since the board never counts it as a move and
    // the hint could not be followed.
    for (std::size_t i = 0; i < open.size() && i < leftover.size(); ++i) {
        const Cell p = open[i];
        Cell s = leftover[i];
        if (s.row != p.row) {
            const HintMove down = shiftMove(s.row, s.col, p.row, s.col);
            out.push_back(down);
            trackList(leftover, down, i, n_);
            s = leftover[i];
        }
        if (s.col != p.col) {
            const HintMove across = shiftMove(p.row, s.col, p.row, p.col);
            out.push_back(across);
            trackList(leftover, across, i, n_);
        }
    }
    return out;
}

} // namespace hint
