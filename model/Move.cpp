/*
 * Builds moves as plain values and plays them on a board. ApplyMove turns them into rotations or
 * swaps; a zen move first goes through Resolve, which reads the board and fixes a distance for
 * each line. Inverse relies on the same step, so it needs the board as it was before the move.
 * Amounts stay as given until they are wrapped for use.
 */
#include "Move.h"

#include <utility>

namespace {

Cell YinYangOf(const Matrix& board)
{
    // Without a 0 on the board, findZero leaves this centre position in place.
    const int c = static_cast<int>(board.size()) / 2;
    Cell yy{c, c};
    board.findZero(yy.row, yy.col);
    return yy;
}

int ColumnOfCode(const Matrix& board, int row, int code)
{
    const int n = static_cast<int>(board.size());
    for (int col = 0; col < n; ++col)
        if (board.at(row, col) == code)
            return col;
    return -1;
}

int RowOfCode(const Matrix& board, int col, int code)
{
    const int n = static_cast<int>(board.size());
    for (int row = 0; row < n; ++row)
        if (board.at(row, col) == code)
            return row;
    return -1;
}

} // namespace

// The factories fill only the fields their kind uses and leave the rest at their defaults, so the
// same arguments give moves that compare equal. Amounts are not reduced: on side 5, 2 and -3 do
// the same but compare unequal.
Move Move::Row(int row, int amount)
{
    Move m;
    m.kind = MoveKind::RowShift;
    m.index = row;
    m.amount = amount;
    return m;
}

Move Move::Column(int column, int amount)
{
    Move m;
    m.kind = MoveKind::ColumnShift;
    m.index = column;
    m.amount = amount;
    return m;
}

Move Move::Torus(int right, int down)
{
    Move m;
    m.kind = MoveKind::WholeTorus;
    m.amount = right;
    m.amountDown = down;
    return m;
}

Move Move::Path(bool alongRows, std::vector<int> amounts)
{
    Move m;
    m.kind = MoveKind::PathMove;
    m.alongRows = alongRows;
    m.lineAmounts = std::move(amounts);
    return m;
}

Move Move::Exchange()
{
    Move m;
    m.kind = MoveKind::YinYangExchange;
    return m;
}

Move Move::Zen(Cell from, Cell to)
{
    Move m;
    m.kind = MoveKind::ZenMove;
    m.from = from;
    m.to = to;
    return m;
}

Move Resolve(const Matrix& board, const Move& move)
{
    if (move.kind != MoveKind::ZenMove)
        return move;
    const int n = static_cast<int>(board.size());
    const Cell yy = YinYangOf(board);
    const int d = board.at(move.from.row, move.from.col);
    const int h = board.at(move.to.row, move.to.col);
    std::vector<int> amounts(static_cast<std::size_t>(n), 0);
    // The yin-yang is on no path: carrying a code onto it, or it onto one, moves nothing.
    if (d == 0 || h == 0)
        return Move::Path(true, std::move(amounts));
    const bool alongRows = WrapIndex(move.from.row, n) == WrapIndex(move.to.row, n);
    const bool alongColumns = WrapIndex(move.from.col, n) == WrapIndex(move.to.col, n);
    // A move from a cell onto itself changes nothing.
    if (alongRows && alongColumns)
        return Move::Path(true, std::move(amounts));
    // In the size 3 goal (2 1 3, 4 0 4, 3 1 2), carrying (0, 0) onto (0, 1) takes code 2 to code
    // 1: row 0 slides 1-0 = 1, row 2 slides 1-2 = -1, and the yin-yang's row keeps 0. If the two
    // cells share neither row nor column, all amounts stay 0.
    for (int i = 0; i < n; ++i) {
        if (alongRows && i != yy.row)
            amounts[static_cast<std::size_t>(i)] =
                ColumnOfCode(board, i, h) - ColumnOfCode(board, i, d);
        if (alongColumns && i != yy.col)
            amounts[static_cast<std::size_t>(i)] = RowOfCode(board, i, h) - RowOfCode(board, i, d);
    }
    return Move::Path(alongRows, std::move(amounts));
}

void ApplyMove(Matrix& board, const Move& move)
{
    const int n = static_cast<int>(board.size());
    switch (move.kind) {
    case MoveKind::None:
        return;
    case MoveKind::RowShift:
        // Wrapped first because rotateRow ignores amounts below minus the side: -7 on side 5
        // becomes 3.
        board.rotateRow(WrapIndex(move.amount, n), move.index);
        return;
    case MoveKind::ColumnShift:
        board.rotateColumn(WrapIndex(move.amount, n), move.index);
        return;
    case MoveKind::WholeTorus:
        board.rotateAllRows(WrapIndex(move.amount, n));
        board.rotateAllColumns(WrapIndex(move.amountDown, n));
        return;
    case MoveKind::PathMove:
        // The lines are parallel, so their order does not matter; amounts beyond the board's side
        // are ignored.
        for (std::size_t i = 0; i < move.lineAmounts.size() && i < board.size(); ++i) {
            const int amount = WrapIndex(move.lineAmounts[i], n);
            if (move.alongRows)
                board.rotateRow(amount, static_cast<int>(i));
            else
                board.rotateColumn(amount, static_cast<int>(i));
        }
        return;
    case MoveKind::YinYangExchange: {
        // The k-th tile left of the yin-yang trades places with the k-th tile below it;
        // the pairs are disjoint, so the order of the swaps does not matter.
        const Cell yy = YinYangOf(board);
        // On side 3 with the yin-yang at (1, 1), (1, 0) trades with (2, 1), then (1, 2) with (0,
        // 1).
        for (int k = 1; k < n; ++k)
            std::swap(board.at(yy.row, yy.col - k), board.at(yy.row + k, yy.col));
        return;
    }
    case MoveKind::ZenMove:
        // All distances are read before the first line slides. Resolve returns a path move here,
        // so this recurses only once.
        ApplyMove(board, Resolve(board, move));
        return;
    }
}

bool SlidesYinYangLine(const Matrix& board, const Move& move)
{
    const int n = static_cast<int>(board.size());
    if (n <= 0)
        return false;
    const Cell yy = YinYangOf(board);
    switch (move.kind) {
    case MoveKind::RowShift:
        // The amount is not looked at, so a slide by 0 counts too.
        return WrapIndex(move.index, n) == yy.row;
    case MoveKind::ColumnShift:
        return WrapIndex(move.index, n) == yy.col;
    case MoveKind::PathMove: {
        const std::size_t line = static_cast<std::size_t>(move.alongRows ? yy.row : yy.col);
        // Here a line that stays put does not count: an amount of 0, or of 5 on side 5, gives
        // false.
        return line < move.lineAmounts.size() && WrapIndex(move.lineAmounts[line], n) != 0;
    }
    case MoveKind::ZenMove: {
        // The drag that makes it runs along the pressed tile's row (or column).
        const bool alongRows = WrapIndex(move.from.row, n) == WrapIndex(move.to.row, n);
        return alongRows ? WrapIndex(move.from.row, n) == yy.row
                         : WrapIndex(move.from.col, n) == yy.col;
    }
    default:
        return false;
    }
}

Move Inverse(const Matrix& board, const Move& move)
{
    // After the move the codes stand elsewhere, so a zen move must get its fixed amounts from the
    // old board before the signs are flipped.
    Move m = Resolve(board, move);
    switch (m.kind) {
    case MoveKind::RowShift:
    case MoveKind::ColumnShift:
        m.amount = -m.amount;
        break;
    case MoveKind::WholeTorus:
        // Sliding all rows and sliding all columns can be done in either order, so flipping both
        // signs is enough.
        m.amount = -m.amount;
        m.amountDown = -m.amountDown;
        break;
    case MoveKind::PathMove:
        for (int& amount : m.lineAmounts)
            amount = -amount;
        break;
    default: // none, and the exchange, which undoes itself
        break;
    }
    return m;
}
