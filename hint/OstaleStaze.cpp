#include "OstaleStaze.h"

#include "TraceLog.h"

#include <cstdlib>
#include <map>

namespace hint {

OstaleStaze::OstaleStaze(const Position& position, int path) : Hint(position)
{
    pathIndex_ = path;
    trace(" Inicijaliziram hint \"ostale staze\" , staza:" + std::to_string(path) + "\n");
    const MoveQueue pairs = computeMoves();
    if (!pairs.empty()) {
        const HintMove& first = pairs.front();
        const Cell s{first.fromRow, first.fromCol};
        const Cell p{first.toRow, first.toCol};
        trace(cellText(s) + " :: " + cellText(p) + "\n");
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

MoveQueue OstaleStaze::crossCase(Cell s, Cell p)
{
    const Cell x1{s.row, p.col};
    const Cell x2{p.row, s.col};
    const bool x1Done = pathDone(pathOf(x1));
    const bool x2Done = pathDone(pathOf(x2));
    if (x1Done && x2Done)
        return scenario4(s, p);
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
