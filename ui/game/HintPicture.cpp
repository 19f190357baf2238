/*
 * Turns hint cells into board cells and picture corners, wrapping around the board's edges.
 */
#include "HintPicture.h"

#include "Matrix.h"

namespace {

int Wrap(int v, int n)
{
    return ((v % n) + n) % n;
}

} // namespace

Cell DisplayedCell(Cell normalised, const Matrix& board)
{
    const int n = static_cast<int>(board.size());
    const int c = n / 2;
    int r0 = c;
    int c0 = c;
    board.findZero(r0, c0);
    // On a 5 x 5 board with the zero at (0, 4), normalised (1, 3) gives (-1, 5), wrapped to (4,
    // 0).
    return Cell{Wrap(normalised.row + r0 - c, n), Wrap(normalised.col + c0 - c, n)};
}

CellCorner HintCellCorner(int row, int column, int n)
{
    return CellCorner{static_cast<double>(Wrap(column, n)) / n,
                      static_cast<double>(n - 1 - Wrap(row, n)) / n};
}
