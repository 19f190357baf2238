/*
 * Keeps a hint's plan in step with the game and turns its records into moves. The constructor
 * normalises board and goal and takes the paths from the goal; advance uses up one record per
 * call, makes that move on board_ and compares the result with the real board. Records are in
 * centred cells: centredMove builds the move there, and boardMove shifts its lines to where the
 * yin-yang stands.
 */
#include "Hint.h"

#include "TraceLog.h"

#include <string>
#include <utility>

namespace hint {

bool isSet(Cell cell)
{
    return !(cell.row == -1 && cell.col == -1);
}

std::string moveText(const HintMove& m, const char* separator)
{
    return cellText(m.fromRow, m.fromCol) + separator + cellText(m.toRow, m.toCol);
}

Move pathMove(const HintMove& m, int n)
{
    const int c = n / 2;
    const bool rows = m.isRowShift();
    const int distance = rows ? m.fromRow - c : m.fromCol - c;
    const int delta = rows ? m.toCol - m.fromCol : m.toRow - m.fromRow;
    // The step is the amount per line of distance from the centre that gives the source line its
    // delta. With n 5, source row 4 (distance 2) and delta 1 it is 3, since 3 * 2 - 1 = 5 wraps to
    // 0; rows 0 to 4 then move 4, 2, 0, 3 and 1. With no match it stays 0 and no line moves.
    int step = 0;
    for (int a = 0; a < n; ++a)
        if (WrapIndex(a * distance - delta, n) == 0) {
            step = a;
            break;
        }
    std::vector<int> amounts(static_cast<std::size_t>(n), 0);
    for (int i = 0; i < n; ++i)
        amounts[static_cast<std::size_t>(i)] = WrapIndex(step * (i - c), n);
    return Move::Path(rows, std::move(amounts));
}

Move centredMove(const HintMove& m, int gameType, int n)
{
    if (m.kind == KindCrossSwap)
        return Move::Exchange();
    // Tested before the path and line kinds: in a zen game every record but the exchange becomes a
    // zen move.
    if (gameType == TypeZen)
        return Move::Zen({m.fromRow, m.fromCol}, {m.toRow, m.toCol});
    // Without n a path record falls through to the shift of a single line.
    if (m.kind == KindPath && n > 0)
        return pathMove(m, n);
    if (m.isRowShift())
        return Move::Row(m.fromRow, m.toCol - m.fromCol);
    return Move::Column(m.fromCol, m.toRow - m.fromRow);
}

Move boardMove(const HintMove& m, const Matrix& board, int gameType)
{
    // Only the lines move: translate their indices, not the board.
    const int n = static_cast<int>(board.size());
    const int c = n / 2;
    int r0 = c;
    int c0 = c;
    board.findZero(r0, c0);
    Move move = centredMove(m, gameType, n);
    if (move.kind == MoveKind::PathMove) {
        std::vector<int> amounts(static_cast<std::size_t>(n), 0);
        // With n 5 and the yin-yang on row 4 the shift is 2: centred row 3 becomes board row 0.
        const int shift = move.alongRows ? r0 - c : c0 - c;
        for (int i = 0; i < n && i < static_cast<int>(move.lineAmounts.size()); ++i)
            amounts[static_cast<std::size_t>(WrapIndex(i + shift, n))] =
                move.lineAmounts[static_cast<std::size_t>(i)];
        move.lineAmounts = std::move(amounts);
    } else if (move.kind == MoveKind::RowShift)
        move.index = WrapIndex(move.index + r0 - c, n);
    else if (move.kind == MoveKind::ColumnShift)
        move.index = WrapIndex(move.index + c0 - c, n);
    else if (move.kind == MoveKind::ZenMove)
        for (Cell* cell : {&move.from, &move.to})
            *cell = Cell{WrapIndex(cell->row + r0 - c, n), WrapIndex(cell->col + c0 - c, n)};
    return move;
}

// The initialisers run in the order the members are declared, so goal_ is ready when the paths are
// taken from it.
Hint::Hint(const Position& position)
    : n_(static_cast<int>(position.board.size())), board_(normalise(position.board)),
      goal_(normalise(position.goal)), paths_(pathsOf(goal_)), pathComplete_(position.pathComplete)
{
    if (!TraceLog::instance().enabled())
        return;
    std::string heading;
    for (int i = 0; i < pathCount(); ++i)
        heading += "staza[" + std::to_string(i) + "] : " + (pathDone(i) ? "da" : "ne") + "\n";
    trace(heading);
}

bool Hint::pathDone(int k) const
{
    return k >= 0 && static_cast<std::size_t>(k) < pathComplete_.size() &&
           pathComplete_[static_cast<std::size_t>(k)];
}

void Hint::traceMoves(const char* prefix, const char* separator) const
{
    if (!TraceLog::instance().enabled())
        return;
    std::string text;
    for (const HintMove& m : moves_)
        text += prefix + moveText(m, separator) + "\n";
    trace(text);
}

void Hint::traceNextMove() const
{
    if (!moves_.empty())
        trace("\n\nNext Move : \n  " + moveText(moves_.front(), " --> ") + "\n");
}

Followed Hint::advance(const Matrix& board, int gameType)
{
    if (moves_.empty())
        return Followed::Finished;
    const HintMove m = moves_.front();
    moves_.pop_front();
    ++movesConsumed_;
    for (Cell* mark : {&sourceMark_, &freeMark_, &targetMark_, &cornerMark_})
        if (isSet(*mark))
            *mark = trackCell(*mark, m, n_);
    ApplyMove(board_, centredMove(m, gameType, n_));
    // The front record is used up even when the player made another move; the rest of the queue is
    // then dropped, and a further advance reports Finished.
    const bool aborted = !equalsNormalised(board_, board);
    if (aborted) {
        trace("Aborted...\n");
        moves_.clear();
    }
    if (!moves_.empty())
        trace("Next Move : \n  " + moveText(moves_.front(), " --> ") + "\n");
    else
        trace("gotovo...\n");
    if (aborted)
        return Followed::Aborted;
    return moves_.empty() ? Followed::Finished : Followed::MovesLeft;
}

} // namespace hint
