#pragma once

#include "GameTypes.h"

class Matrix;

// The hint card's small board picture. Hints speak of normalised cells (the yin-yang on
// the centre); the picture shows the board as it stands.

// The displayed cell of a normalised cell, by the current position of the yin-yang.
Cell DisplayedCell(Cell normalised, const Matrix& board);

// Lower-left corner of cell (row, column) in the unit square of an N x N picture, row 0
// at the top. Rows and columns are taken modulo N.
struct CellCorner {
    double x = 0.0;
    double y = 0.0;
};
CellCorner HintCellCorner(int row, int column, int n);
