#include "PathModel.h"

#include "Hint.h"

#include <algorithm>
#include <map>

namespace hint {

Matrix normalise(const Matrix& board)
{
    Matrix out = board;
    const int c = static_cast<int>(board.size()) / 2;
    int r0 = c;
    int c0 = c;
    board.findZero(r0, c0);
    out.rotateAllColumns(c - r0);
    out.rotateAllRows(c - c0);
    return out;
}

bool equalsNormalised(const Matrix& normalised, const Matrix& board)
{
    if (normalised.size() != board.size())
        return false;
    const int n = static_cast<int>(board.size());
    const int c = n / 2;
    int r0 = c;
    int c0 = c;
    board.findZero(r0, c0);
    for (int r = 0; r < n; ++r)
        for (int col = 0; col < n; ++col)
            if (normalised.at(r, col) != board.at(r + r0 - c, col + c0 - c))
                return false;
    return true;
}

std::vector<CellList> pathsOf(const Matrix& goal)
{
    const int n = static_cast<int>(goal.size());
    std::vector<CellList> paths(static_cast<std::size_t>(n + 1));
    for (int r = 0; r < n; ++r)
        for (int col = 0; col < n; ++col) {
            const int code = goal.at(r, col);
            if (code >= 1 && code <= n + 1)
                paths[static_cast<std::size_t>(code - 1)].push_back({r, col});
        }
    return paths;
}

int majoritySign(const Matrix& board, const CellList& path)
{
    std::map<int, int> counts; // ordered, so the first maximum is the smallest code
    for (const Cell& cell : path)
        ++counts[board.at(cell.row, cell.col)];
    int best = 0;
    int bestCount = -1;
    for (const auto& [code, count] : counts)
        if (count > bestCount) {
            best = code;
            bestCount = count;
        }
    return best - 1;
}

CellList signCells(const Matrix& board, int sign)
{
    const int n = static_cast<int>(board.size());
    CellList cells;
    for (int r = 0; r < n; ++r)
        for (int col = 0; col < n; ++col)
            if (board.at(r, col) == sign + 1)
                cells.push_back({r, col});
    return cells;
}

bool contains(const CellList& list, Cell cell)
{
    return std::find(list.begin(), list.end(), cell) != list.end();
}

std::pair<CellList, CellList> separate(const CellList& s, const CellList& p)
{
    std::pair<CellList, CellList> out;
    for (const Cell& cell : s)
        if (!contains(p, cell))
            out.first.push_back(cell);
    for (const Cell& cell : p)
        if (!contains(s, cell))
            out.second.push_back(cell);
    return out;
}

namespace {

// Where the tile on `cell` stands after the move the record stands for: a shift carries
// the tiles of its line, on the torus. A shift is the game's own Move, so the solvers
// follow their tiles exactly as the board moves them.
Cell CellAfter(Cell cell, const HintMove& m, int n)
{
    if (m.kind != KindShift)
        return cell;
    const Move move = centredMove(m, TypeBasic);
    if (move.kind == MoveKind::RowShift && cell.row == move.index)
        cell.col = WrapIndex(cell.col + move.amount, n);
    else if (move.kind == MoveKind::ColumnShift && cell.col == move.index)
        cell.row = WrapIndex(cell.row + move.amount, n);
    return cell;
}

} // namespace

Cell trackCell(Cell cell, const HintMove& m, int n)
{
    return CellAfter(cell, m, n);
}

void trackList(CellList& list, const HintMove& m, std::size_t start, int n)
{
    for (std::size_t i = start; i < list.size(); ++i)
        list[i] = CellAfter(list[i], m, n);
}

std::string cellText(int row, int col)
{
    // Built by appending: GCC 12 at -O3 reports a false -Wrestrict when a one-character
    // literal is put in front of a temporary string (GCC bug 105329).
    std::string text = "(";
    text += std::to_string(row);
    text += ',';
    text += std::to_string(col);
    text += ')';
    return text;
}

std::string cellText(Cell cell)
{
    return cellText(cell.row, cell.col);
}

} // namespace hint
