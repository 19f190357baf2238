#pragma once

#include "GameTypes.h"
#include "Matrix.h"
#include "Move.h"

#include <vector>

// The rules of moving, asked by the game when a move is made and by the board while a
// drag is only shown, so that both decide alike.

// Whether the rules of this game type let a move be made on this board: FIXED games keep
// the yin-yang's row, column and the whole torus in place; ZEN games refuse the yin-yang's
// lines too and move only by the zen rule (and the whole torus, and the exchange).
bool MoveAllowed(int gameType, const Matrix& board, const Move& move);

// The move a drag of the tile on `from` by one line's worth (dr rows or dc columns, one of
// them 0) proposes on a board of size n: in a zen game the zen move onto the cell it
// reaches, elsewhere a shift of its row (dc) or column (dr).
Move LineMove(int gameType, int n, Cell from, int dr, int dc);

// The tiles a press on `cell` takes along when it takes its path: those of the cell's code
// that stand on a cell of the cell's goal colour (goal aligned with the board). A press
// takes the whole path when there are n - 1 of them.
std::vector<Cell> PathTiles(const Matrix& board, const Matrix& alignedGoal, Cell cell);

// Whether a press on a tile drags its path rather than its line: every press of a zen
// game does (its moves are zen moves), elsewhere a tile whose colour fills a path.
bool PressTakesPath(int gameType, const Matrix& board, const Matrix& alignedGoal, Cell cell);
