#pragma once

#include "GameTypes.h"
#include "HintMove.h"
#include "Matrix.h"

#include <string>
#include <utility>
#include <vector>

// The path model shared by every solver: normalised boards, the paths of the goal and
// the small cell-list helpers the solvers plan with.
namespace hint {

using CellList = std::vector<Cell>;

// A copy of the board translated on the torus so that the first 0 tile (row-major)
// sits on the centre cell.
Matrix normalise(const Matrix& board);

// Whether a board whose yin-yang may be anywhere equals the normalised board.
bool equalsNormalised(const Matrix& normalised, const Matrix& board);

// Path k = the cells whose code in the (normalised) goal is k+1, row-major.
std::vector<CellList> pathsOf(const Matrix& goal);

// The code occurring most often on the cells (the smallest among equals), minus one.
int majoritySign(const Matrix& board, const CellList& path);

// Every cell holding code sign+1, row-major.
CellList signCells(const Matrix& board, int sign);

// (cells of S not in P, cells of P not in S), both keeping their order.
std::pair<CellList, CellList> separate(const CellList& s, const CellList& p);

// Moves the cell the way m (a shift, as the game's Move makes it) moves the tile standing
// on it; the cross swap is not followed.
Cell trackCell(Cell cell, const HintMove& m, int n);

// trackCell for the entries from index start on.
void trackList(CellList& list, const HintMove& m, std::size_t start, int n);

// "(row,col)" as the trace writes cells.
std::string cellText(Cell cell);
std::string cellText(int row, int col);

bool contains(const CellList& list, Cell cell);

} // namespace hint
