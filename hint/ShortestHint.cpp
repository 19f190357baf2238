/*
 * Turns a plan of board moves into the arrows a player is shown, then follows the player along
 * them. Arrows are drawn on the normalised board, with the yin-yang in the centre, while plan
 * moves carry the indices of the board as it lies, so each arrow is made from the position just
 * before its move. The hint keeps the queue of arrows left and the centred board it expects, and
 * each step must reproduce that board or the rest of the plan is dropped. A shorter way can
 * replace the queue midway.
 */
#include "ShortestHint.h"

#include "MoveRules.h"
#include "PathModel.h"
#include "TraceLog.h"

#include <string>

namespace hint {

namespace {

// The same shift taken the shorter way round, negative for backwards: on side 5, 4 becomes -1 and
// 3 becomes -2, while 2 stays. On an even side the half turn stays positive.
int Shortest(int amount, int n)
{
    amount = WrapIndex(amount, n);
    return amount > n / 2 ? amount - n : amount;
}

// On the normalised board: the tile on the cell drags its path (its colour fills it).
bool TakesPath(const Matrix& normal, const Matrix& normalGoal, Cell cell)
{
    return PressTakesPath(TypeBasic, normal, normalGoal, cell);
}

// One board move as the arrow the hint shows, on the normalised board; none for a move
// that no arrow shows (the whole torus).
HintMove ArrowOf(const Move& m, const Matrix& board, const Matrix& normalGoal, int gameType)
{
    const int n = static_cast<int>(board.size());
    const int c = n / 2;
    int r0 = c;
    int c0 = c;
    board.findZero(r0, c0);
    const Matrix normal = normalise(board);
    auto centred = [&](Cell cell) {
        return Cell{WrapIndex(cell.row - r0 + c, n), WrapIndex(cell.col - c0 + c, n)};
    };
    // Off the yin-yang, and preferably a tile that moves its line rather than its path.
    auto pick = [&](auto cellAt) {
        // The search starts just past the centre and wraps, so the centre column or row comes
        // last. If every tile would drag its path, the last one tried is returned.
        Cell fallback = cellAt(c == 0 ? 0 : (c + 1) % n);
        for (int i = 0; i < n; ++i) {
            const Cell cell = cellAt((c + 1 + i) % n);
            if (cell.row == c && cell.col == c)
                continue;
            if (gameType == TypeZen || !TakesPath(normal, normalGoal, cell))
                return cell;
            fallback = cell;
        }
        return fallback;
    };
    switch (m.kind) {
    case MoveKind::RowShift: {
        // Board row to centred row: on side 5 with the yin-yang in row 4, row 0 becomes 0 - 4 + 2
        // = -2, wrapped to 3, the row just past the centre.
        const int row = WrapIndex(m.index - r0 + c, n);
        const Cell from = pick([&](int col) { return Cell{row, col}; });
        return shiftMove(row, from.col, row, WrapIndex(from.col + Shortest(m.amount, n), n));
    }
    case MoveKind::ColumnShift: {
        const int col = WrapIndex(m.index - c0 + c, n);
        const Cell from = pick([&](int row) { return Cell{row, col}; });
        return shiftMove(from.row, col, WrapIndex(from.row + Shortest(m.amount, n), n), col);
    }
    case MoveKind::ZenMove: {
        const Cell from = centred(m.from);
        const Cell to = centred(m.to);
        return shiftMove(from.row, from.col, to.row, to.col);
    }
    case MoveKind::PathMove: {
        // The line next to the yin-yang's slides by one step: its tile on a path of one
        // colour is the one to drag.
        const int line = m.alongRows ? r0 + 1 : c0 + 1;
        // The amounts are indexed by board line, so this uses r0 or c0, while the cells below use
        // the centred c + 1 for the same line.
        const std::size_t at = static_cast<std::size_t>(WrapIndex(line, n));
        const int step = at < m.lineAmounts.size() ? Shortest(m.lineAmounts[at], n) : 0;
        Cell from{c + 1, c};
        for (int i = 0; i < n; ++i) {
            const Cell cell =
                m.alongRows ? Cell{WrapIndex(c + 1, n), i} : Cell{i, WrapIndex(c + 1, n)};
            if (TakesPath(normal, normalGoal, cell)) {
                from = cell;
                break;
            }
        }
        // The arrow runs along the sliding line; its kind is then set to path, since the cells
        // alone would read as a plain shift.
        HintMove h = m.alongRows
                         ? shiftMove(from.row, from.col, from.row, WrapIndex(from.col + step, n))
                         : shiftMove(from.row, from.col, WrapIndex(from.row + step, n), from.col);
        h.kind = KindPath;
        return h;
    }
    case MoveKind::YinYangExchange:
        return crossSwapMove();
    case MoveKind::None:
    case MoveKind::WholeTorus:
        break;
    }
    return HintMove{};
}

} // namespace

MoveQueue hintMovesOf(const Matrix& start, const Matrix& goal, int gameType,
                      const std::vector<Move>& plan)
{
    MoveQueue out;
    Matrix board = start;
    const Matrix normalGoal = normalise(goal);
    for (const Move& m : plan) {
        // The arrow needs the board before the move. The move is applied even when it has no
        // arrow, or the later arrows would be placed from a wrong yin-yang position.
        const HintMove h = ArrowOf(m, board, normalGoal, gameType);
        ApplyMove(board, m);
        if (h.valid)
            out.push_back(h);
    }
    return out;
}

std::string movesLeftText(int left, int total)
{
    return std::to_string(left) + " of " + std::to_string(total);
}

ShortestHint::ShortestHint(const Position& position, int gameType, const std::vector<Move>& way)
    : Hint(position), gameType_(gameType),
      planned_(hintMovesOf(position.board, position.goal, gameType, way))
{
    plan();
    planned_.clear();
    pathIndex_ = -1;
    sign_ = -1;
    batchSize_ = movesInPlan();
    markFront();
    trace("Shortest way, " + std::to_string(movesInPlan()) + " moves:\n");
    traceMoves("  ", " --> ");
    traceNextMove();
}

int ShortestHint::movesLeft() const
{
    // The exchange is free in the game's count, so it stays in the queue but adds nothing here.
    int left = 0;
    for (const HintMove& m : moves_)
        left += m.kind == KindCrossSwap ? 0 : 1;
    return left;
}

void ShortestHint::markFront()
{
    // Both marks are cleared first, so an empty queue or an exchange, which has no single source
    // and target, leaves no old mark behind.
    sourceMark_ = targetMark_ = UnsetCell;
    if (moves_.empty() || moves_.front().kind == KindCrossSwap)
        return;
    sourceMark_ = Cell{moves_.front().fromRow, moves_.front().fromCol};
    targetMark_ = Cell{moves_.front().toRow, moves_.front().toCol};
}

Followed ShortestHint::advance(const Matrix& board, int gameType)
{
    if (moves_.empty())
        return Followed::Finished;
    // Taken by value, because the pop destroys the queue's own element.
    const HintMove m = moves_.front();
    moves_.pop_front();
    ++movesConsumed_;
    countedDone_ += m.kind == KindCrossSwap ? 0 : 1;
    // The way may slide the yin-yang's own lines: the expected board is centred again
    // after every move.
    Matrix next = board_;
    // The arrow is in centred coordinates, so it is translated back to a board move against the
    // position it starts from.
    ApplyMove(next, boardMove(m, next, gameType));
    board_ = normalise(next);
    const bool aborted = !equalsNormalised(board_, board);
    if (aborted) {
        trace("Aborted...\n");
        // Emptying the queue makes movesLeft() 0 and lets markFront() clear the marks; a further
        // call then returns Finished.
        moves_.clear();
    } else if (!moves_.empty()) {
        trace("Next Move : \n  " + moveText(moves_.front(), " --> ") + "\n");
    } else {
        trace("gotovo...\n");
    }
    batchSize_ = movesInPlan();
    markFront();
    if (aborted)
        return Followed::Aborted;
    return moves_.empty() ? Followed::Finished : Followed::MovesLeft;
}

void ShortestHint::replacePlan(const Matrix& board, const std::vector<Move>& way)
{
    // Only the queue changes: board_ and the counts of moves done stay. The given board must
    // therefore be the position board_ stands for, or the next advance() will abort.
    moves_ = hintMovesOf(board, goal_, gameType_, way);
    batchSize_ = movesInPlan();
    markFront();
    trace("Shorter way:\n");
    traceMoves("  ", " --> ");
    traceNextMove();
}

} // namespace hint
