#include "OstaleStaze.h"

#include "TraceLog.h"

#include <cstdlib>
#include <map>

// "Ostale staze": the other paths, the diagonals through the yin-yang. Names used below:
//   s  a tile of the sign (the code gathered on the path) that is not on the path yet;
//   p  the path cell meant for it, which does not hold the sign yet (a pair is (s, p));
//   L  a free cell: a cell of a path that is not complete, whose tile may be displaced;
//   K  the corner of the rectangle spanned by s and p (cross case);
//   X1 the corner on s's row and p's column, where every scenario 4 move ends (T).
// Each case hands out four or five shifts that cycle three tiles (the sign's from s to
// p); every other cell, so every complete path, ends as it was.
namespace hint {

OstaleStaze::OstaleStaze(const Position& position, int path) : Hint(position)
{
    pathIndex_ = path;
    trace(" Inicijaliziram hint \"ostale staze\" , staza:" + std::to_string(path) + "\n");
    // Only the plan's first pair is played; the next hint plans afresh.
    const MoveQueue pairs = computeMoves();
    if (!pairs.empty()) {
        const HintMove& first = pairs.front();
        const Cell s{first.fromRow, first.fromCol};
        const Cell p{first.toRow, first.toCol};
        trace(cellText(s) + " :: " + cellText(p) + "\n");
        // Sharing a row or a column: the aligned case; otherwise the cross case, which
        // hands over to scenario 4 when both corners are on complete paths.
        const bool aligned = s.row == p.row || s.col == p.col;
        moves_ = aligned ? alignedCase(s, p) : crossCase(s, p);
    }
    batchSize_ = static_cast<int>(moves_.size());
    traceMoves("   ", " --> ");
    std::string rest;
    for (std::size_t i = 1; i < pairs.size(); ++i)
        rest += cellText(pairs[i].fromRow, pairs[i].fromCol) +
                " :: " + cellText(pairs[i].toRow, pairs[i].toCol) + "\n";
    trace(rest);
    traceNextMove();
}

MoveQueue OstaleStaze::computeMoves()
{
    if (pathIndex_ < 0 || pathIndex_ >= pathCount())
        return {};
    const CellList& path = paths_[static_cast<std::size_t>(pathIndex_)];
    sign_ = majoritySign(board_, path);
    trace("Odabirem znak " + std::to_string(sign_) + "\n");
    auto [tiles, open] = separate(signCells(board_, sign_), path);
    if (tiles.empty())
        trace("EMPTY!!!!!\n");

    // Aligned pass: each tile takes the first open path cell on its row or column. Nothing
    // moves while planning, so the cells are as they stand now.
    MoveQueue plan;
    CellList leftover;
    for (const Cell& s : tiles) {
        auto p = open.begin();
        while (p != open.end() && p->row != s.row && p->col != s.col)
            ++p;
        if (p == open.end()) {
            leftover.push_back(s);
            continue;
        }
        plan.push_back(shiftMove(s.row, s.col, p->row, p->col));
        open.erase(p);
    }
    // Leftover pass: the tiles that share no line with an open cell, in order, with the
    // open cells left, in order (there are as many of each).
    for (std::size_t j = 0; j < leftover.size() && j < open.size(); ++j)
        plan.push_back(shiftMove(leftover[j].row, leftover[j].col, open[j].row, open[j].col));
    return plan;
}

int OstaleStaze::pathOf(Cell cell) const
{
    for (std::size_t k = 0; k < paths_.size(); ++k)
        if (contains(paths_[k], cell))
            return static_cast<int>(k);
    return -1;
}

bool OstaleStaze::isFree(Cell cell) const
{
    const int k = pathOf(cell);
    return k >= 0 && !pathDone(k);
}

std::optional<Cell> OstaleStaze::findFreeCell(Cell d, bool alongRow) const
{
    // By distance along the line, not wrapping round; of two at the same distance the one
    // with the larger index (below, or to the right) wins.
    std::map<int, Cell> byDistance; // the last candidate of each distance
    for (int i = 0; i < n_; ++i) {
        const Cell g = alongRow ? Cell{d.row, i} : Cell{i, d.col};
        if (g == d || !isFree(g))
            continue;
        byDistance[std::abs(g.row - d.row) + std::abs(g.col - d.col)] = g;
    }
    if (byDistance.empty())
        return std::nullopt;
    return byDistance.begin()->second;
}

// The aligned case: s and p share a line. The free cell L on p's other line takes p's
// tile: s -> p, L -> s, p -> L, s -> p cycles s's tile to p, p's to L and L's to s.
MoveQueue OstaleStaze::alignedCase(Cell s, Cell p)
{
    pivotCell_ = p;
    sourceMark_ = s;
    targetMark_ = p;
    // Along p's row when s is above or below p, along p's column when beside it.
    const std::optional<Cell> free = findFreeCell(p, s.col == p.col && s.row != p.row);
    if (!free)
        return {};
    Cell l = *free;
    freeMark_ = l;
    // Appended to a named string rather than a literal put in front of a temporary: GCC 12
    // at -O3 reports a false -Wrestrict for that (GCC bug 105329).
    std::string line = "N";
    line += cellText(p) + ",C" + cellText(s) + ",L" + cellText(l) + "\n";
    trace(line);

    // Each move starts from the cells as the moves before left them: they follow their tiles.
    MoveQueue out;
    auto emit = [&](Cell from, Cell to, bool trackFree) {
        const HintMove m = shiftMove(from.row, from.col, to.row, to.col);
        out.push_back(m);
        p = trackCell(p, m, n_);
        s = trackCell(s, m, n_);
        if (trackFree)
            l = trackCell(l, m, n_);
    };
    emit(s, p, true);
    emit(l, s, true);
    emit(p, l, false);
    out.push_back(shiftMove(s.row, s.col, p.row, p.col));
    return out;
}

// The cross case: s and p share no line. A corner K of their rectangle on an incomplete
// path lends its cell: p -> K, s -> p, K -> s, p -> K cycles s's tile to p, p's to K and
// K's to s.
MoveQueue OstaleStaze::crossCase(Cell s, Cell p)
{
    const Cell x1{s.row, p.col};
    const Cell x2{p.row, s.col};
    const bool x1Done = pathDone(pathOf(x1));
    const bool x2Done = pathDone(pathOf(x2));
    if (x1Done && x2Done)
        return scenario4(s, p);
    // X2 (p's row, s's column) unless its path is complete.
    Cell k = x2Done ? x1 : x2;
    pivotCell_ = k;
    sourceMark_ = s;
    targetMark_ = p;
    cornerMark_ = k;
    std::string line = "N"; // see alignedCase
    line += cellText(p) + ", C" + cellText(s) + ", cross" + cellText(k) + "\n";
    trace(line);

    MoveQueue out;
    auto emit = [&](Cell from, Cell to) {
        const HintMove m = shiftMove(from.row, from.col, to.row, to.col);
        out.push_back(m);
        p = trackCell(p, m, n_);
        s = trackCell(s, m, n_);
        k = trackCell(k, m, n_);
    };
    emit(p, k);
    emit(s, p);
    emit(k, s);
    emit(p, k);
    return out;
}

// Scenario 4: both corners lie on complete paths, which must not be disturbed. Every
// move ends on T = X1: p, s, L and p again are shifted onto it, and the last move puts
// X1's own tile (tracked as X) back. The net effect is the cycle of the aligned case with
// the free cell L on p's column.
MoveQueue OstaleStaze::scenario4(Cell s, Cell p)
{
    const std::optional<Cell> free = findFreeCell(p, false);
    if (!free) {
        trace("OUCH!!!!\n cant find libero....\n");
        return {};
    }
    const Cell t{s.row, p.col}; // X1; every move ends here
    Cell l = *free;
    Cell x = t;
    pivotCell_ = t;
    sourceMark_ = s;
    targetMark_ = p;
    freeMark_ = l;
    cornerMark_ = t;
    trace("\n\nScenario 4:\nN" + cellText(p) + ", C" + cellText(s) + ", L" + cellText(l) + ", S" +
          cellText(t) + "\n");

    MoveQueue out;
    auto emit = [&](Cell from, bool trackFree) {
        const HintMove m = shiftMove(from.row, from.col, t.row, t.col);
        out.push_back(m);
        p = trackCell(p, m, n_);
        s = trackCell(s, m, n_);
        x = trackCell(x, m, n_);
        if (trackFree)
            l = trackCell(l, m, n_);
    };
    emit(p, true);
    emit(s, true);
    emit(l, false);
    emit(p, false);
    out.push_back(shiftMove(x.row, x.col, t.row, t.col));
    return out;
}

} // namespace hint
