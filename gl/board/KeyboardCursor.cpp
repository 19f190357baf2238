#include "KeyboardCursor.h"

#include "BoardEffects.h"
#include "BoardHost.h"
#include "BoardLogic.h"
#include "Game.h"
#include "Hint.h"
#include "HintSlot.h"
#include "MoveRules.h"

bool KeyboardCursor::Ready() const
{
    return logic_.cellWidth > 0 && logic_.cellHeight > 0 && !logic_.game().won;
}

bool KeyboardCursor::Show()
{
    logic_.FitCellsToBoardSize();
    if (!Ready())
        return false;
    const int n = logic_.N();
    row = WrapIndex(row, n);
    column = WrapIndex(column, n);
    if (!visible)
        logic_.host().RefreshCanvas();
    visible = true;
    return true;
}

bool KeyboardCursor::HoldingPath() const
{
    return logic_.KeyHoldsPath();
}

Cell KeyboardCursor::Shown() const
{
    if (!HoldingPath())
        return Cell{row, column};
    const int n = logic_.N();
    return Cell{WrapIndex(row + heldRows_, n), WrapIndex(column + heldColumns_, n)};
}

void KeyboardCursor::LetGo()
{
    logic_.LetGoPath();
    // The cursor stays on the tile it carried.
    const int n = logic_.N();
    row = WrapIndex(row + heldRows_, n);
    column = WrapIndex(column + heldColumns_, n);
    heldRows_ = heldColumns_ = 0;
}

void KeyboardCursor::Arrow(int dr, int dc, bool shift)
{
    const bool wasVisible = visible;
    if (!Show())
        return;
    const int n = logic_.N();
    if (HoldingPath()) {
        if (logic_.CarryPath(dr, dc)) {
            heldRows_ += dr;
            heldColumns_ += dc;
        }
        return;
    }
    if (!shift) {
        // The first key only shows where the cursor is.
        if (wasVisible) {
            row = WrapIndex(row + dr, n);
            column = WrapIndex(column + dc, n);
        }
        logic_.host().RefreshCanvas();
        return;
    }
    const Game& game = logic_.game();
    const Matrix before = game.board;
    const Cell yy = logic_.YinYang();
    // The yin-yang takes the whole torus along; a tile its line, or in a zen game its
    // path by the zen rule. The game refuses what its type does not allow.
    const Move move = row == yy.row && column == yy.col
                          ? Move::Torus(dc, dr)
                          : LineMove(game.gameType, n, Cell{row, column}, dr, dc);
    // The mouse's marks and tilt give way to the keys.
    logic_.ForgetHover();
    logic_.TakeBackgroundOf(row, column);
    logic_.PlayMove(move);
    if (!(game.board == before)) {
        row = WrapIndex(row + dr, n);
        column = WrapIndex(column + dc, n);
    }
}

void KeyboardCursor::Enter()
{
    if (!Show())
        return;
    if (HoldingPath()) {
        LetGo();
        return;
    }
    const Cell yy = logic_.YinYang();
    if (row == yy.row && column == yy.col) {
        // As a double click: the exchange, shown by its spin.
        logic_.PlayMove(Move::Exchange());
        return;
    }
    heldRows_ = heldColumns_ = 0;
    // A tile that does not take its path leaves the board as it is.
    logic_.HoldPath(Cell{row, column});
}

bool KeyboardCursor::Escape()
{
    if (!HoldingPath())
        return false;
    LetGo();
    return true;
}

bool KeyboardCursor::FollowHint()
{
    if (HoldingPath() || !Ready())
        return false;
    const hint::HintMove m = logic_.hints().nextMove();
    if (!m.valid)
        return false;
    Game& game = logic_.game();
    if (m.kind == hint::KindCrossSwap) {
        logic_.PlayMove(Move::Exchange());
        return true;
    }
    const int n = logic_.N();
    const Cell yy = logic_.YinYang();
    const int r = WrapIndex(m.fromRow + yy.row - n / 2, n);
    const int c = WrapIndex(m.fromCol + yy.col - n / 2, n);
    const int dr = board_effects::ShortestWrap(m.toRow - m.fromRow, n);
    const int dc = board_effects::ShortestWrap(m.toCol - m.fromCol, n);
    // The hint's move with a drag's bookkeeping, as if released on its target.
    logic_.PlayMove(hint::boardMove(m, game.board, game.gameType));
    row = WrapIndex(r + (m.isRowShift() ? 0 : dr), n);
    column = WrapIndex(c + (m.isRowShift() ? dc : 0), n);
    return true;
}
