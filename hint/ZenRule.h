#pragma once

#include "HintMove.h"
#include "Matrix.h"

// The zen move. A row move that carries the code on its from-cell onto the code on its
// to-cell shifts every row but the centre row, each by the distance between those two
// codes in that row; a column move does the same for the columns. The cross swap
// exchanges the centre row with the centre column. The board interaction uses the same
// functions for the player's zen move, so that a followed zen hint is recognised.
namespace hint {

// Applies m to a normalised board (the yin-yang on the centre cell).
void applyZenMove(Matrix& normalised, const HintMove& m);

// Applies m, given in normalised coordinates, to a board whose yin-yang may be anywhere;
// the yin-yang stays where it is.
void applyZenMoveToBoard(Matrix& board, const HintMove& m);

// Applies a shift given in normalised coordinates to a board whose yin-yang may be
// anywhere.
void applyShiftToBoard(Matrix& board, const HintMove& m);

} // namespace hint
