#include "ZadnjaStaza.h"

#include "TraceLog.h"

#include <algorithm>

namespace hint {

ZadnjaStaza::ZadnjaStaza(const Position& position) : Hint(position)
{
    pathIndex_ = pathCount() - 1;
    trace("\n\nInicijaliziram \"Hint ZadnjaStaza\"\n");
    plan();
    traceMoves("", " -> ");
    traceNextMove();
}

// Last path: the sign's tiles onto the open cells of path N, the centre row, while path 0
// (the centre column, complete by now) keeps its tiles.
MoveQueue ZadnjaStaza::computeMoves()
{
    const int n = n_;
    const int c = centre();
    const CellList& path = paths_[static_cast<std::size_t>(pathCount() - 1)];
    sign_ = majoritySign(board_, path);
    auto [tiles, open] = separate(signCells(board_, sign_), path);
    MoveQueue out;
    CellList leftover;

    // A tile sharing a column with an open path cell needs one column shift; that column
    // is never the centre one, so the first path keeps its tiles.
    for (std::size_t pos = 0; pos < tiles.size(); ++pos) {
        const Cell s = tiles[pos];
        const auto p = std::find_if(open.begin(), open.end(),
                                    [&](const Cell& cell) { return cell.col == s.col; });
        if (p == open.end()) {
            leftover.push_back(s);
            continue;
        }
        if (p->row != s.row) {
            const HintMove m = shiftMove(s.row, s.col, p->row, p->col);
            out.push_back(m);
            trackList(tiles, m, pos + 1, n);
        }
        open.erase(p);
    }

    // The rest: along the row into the open cell's column, along that column into the
    // path, then the row back so that its first-path tile returns to the centre column.
    for (std::size_t i = 0; i < open.size() && i < leftover.size(); ++i) {
        const Cell p = open[i];
        Cell s = leftover[i];
        Cell t{s.row, c}; // the first-path tile of s's row
        const HintMove a = shiftMove(s.row, s.col, s.row, p.col);
        out.push_back(a);
        trackList(leftover, a, i, n);
        const int dr = a.toRow - a.fromRow;
        const int dc = a.toCol - a.fromCol;
        if (dr != 0 && a.fromCol == c)
            t.row = (t.row + dr + n) % n;
        if (dc != 0 && t.row == a.fromRow)
            t.col = (c + dc + n) % n;

        s = leftover[i];
        const HintMove b = shiftMove(s.row, p.col, p.row, p.col);
        out.push_back(b);
        trackList(leftover, b, i, n);

        const HintMove back = shiftMove(t.row, t.col, (t.row - dr + n) % n, (t.col - dc + n) % n);
        out.push_back(back);
        trackList(leftover, back, i, n);
    }
    return out;
}

} // namespace hint
