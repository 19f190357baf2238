/*
 * Carries out hint moves on a board, either as a zen move that turns many lines or as a shift of
 * one line. Moves come in coordinates with the yin-yang at the centre, so the board functions
 * either turn the whole board there and back or translate the one line's index.
 */
#include "ZenRule.h"

#include "PathModel.h"

#include <utility>

namespace hint {

namespace {

int columnOfCode(const Matrix& board, int row, int code)
{
    const int n = static_cast<int>(board.size());
    for (int col = 0; col < n; ++col)
        if (board.at(row, col) == code)
            return col;
    return -1;
}

int rowOfCode(const Matrix& board, int col, int code)
{
    const int n = static_cast<int>(board.size());
    for (int row = 0; row < n; ++row)
        if (board.at(row, col) == code)
            return row;
    return -1;
}

// Runs f on a normalised view of the board and translates the result back.
template <typename F> void onNormalised(Matrix& board, F&& f)
{
    const int c = static_cast<int>(board.size()) / 2;
    int r0 = c;
    int c0 = c;
    board.findZero(r0, c0);
    // With the yin-yang in row 1 of a board of 7, c is 3: the columns turn by 2 here and by -2
    // after f.
    board.rotateAllColumns(c - r0);
    board.rotateAllRows(c - c0);
    f(board);
    board.rotateAllRows(c0 - c);
    board.rotateAllColumns(r0 - c);
}

} // namespace

void applyZenMove(Matrix& normalised, const HintMove& m)
{
    Matrix& b = normalised;
    const int n = static_cast<int>(b.size());
    const int c = n / 2;
    if (m.kind == KindCrossSwap) {
        for (int i = 0; i < n; ++i)
            std::swap(b.at(c, i), b.at(i, c));
        return;
    }
    // Both codes are read before the loops, because the rotations move them.
    const int d = b.at(m.fromRow, m.fromCol);
    const int h = b.at(m.toRow, m.toCol);
    if (m.fromRow == m.toRow)
        for (int i = 0; i < n; ++i)
            if (i != c)
                b.rotateRow(columnOfCode(b, i, h) - columnOfCode(b, i, d), i);
    if (m.fromCol == m.toCol)
        for (int j = 0; j < n; ++j)
            if (j != c)
                b.rotateColumn(rowOfCode(b, j, h) - rowOfCode(b, j, d), j);
}

void applyZenMoveToBoard(Matrix& board, const HintMove& m)
{
    onNormalised(board, [&](Matrix& b) { applyZenMove(b, m); });
}

void applyShiftToBoard(Matrix& board, const HintMove& m)
{
    // Only the one line moves: translate its index instead of the whole board.
    const int c = static_cast<int>(board.size()) / 2;
    int r0 = c;
    int c0 = c;
    board.findZero(r0, c0);
    // With centre 3 and the yin-yang in row 1, normalised row 4 is board row 4 + 1 - 3 = 2. Row 0
    // gives -2, which is passed on unwrapped.
    if (m.isRowShift())
        board.rotateRow(m.toCol - m.fromCol, m.fromRow + r0 - c);
    else
        board.rotateColumn(m.toRow - m.fromRow, m.fromCol + c0 - c);
}

} // namespace hint
