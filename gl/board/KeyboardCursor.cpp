#include "KeyboardCursor.h"

#include "BoardEffects.h"
#include "BoardHost.h"
#include "BoardLogic.h"
#include "Game.h"
#include "Hint.h"
#include "HintSlot.h"

bool KeyboardCursor::Ready() const
{
    const Game& game = logic_.game();
    return logic_.cellWidth > 0 && logic_.cellHeight > 0 && !game.won &&
           logic_.interactionState != YinYangSpin;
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

int KeyboardCursor::X(int c) const
{
    return c * logic_.cellWidth + logic_.cellWidth / 2;
}

int KeyboardCursor::Y(int r) const
{
    return r * logic_.cellHeight + logic_.cellHeight / 2;
}

void KeyboardCursor::Press()
{
    // Resting over the tile first shows its marks, which decide whether the press takes
    // a whole path.
    logic_.OnMotion(X(column), Y(row), false);
    logic_.OnLeftDown(X(column), Y(row));
}

void KeyboardCursor::Release()
{
    logic_.FinishPointerGlide();
    const int x = X(column) + heldX_;
    const int y = Y(row) + heldY_;
    logic_.OnLeftUp(x, y);
    // The tile under the cursor does not sway as a hovered one would.
    logic_.OnLeaveWindow();
    const int n = logic_.N();
    row = WrapIndex(row + heldY_ / logic_.cellHeight, n);
    column = WrapIndex(column + heldX_ / logic_.cellWidth, n);
    holding_ = false;
    heldX_ = heldY_ = 0;
}

Cell KeyboardCursor::Shown() const
{
    if (!holding_ || logic_.cellWidth <= 0 || logic_.cellHeight <= 0)
        return Cell{row, column};
    const int n = logic_.N();
    return Cell{WrapIndex(row + heldY_ / logic_.cellHeight, n),
                WrapIndex(column + heldX_ / logic_.cellWidth, n)};
}

void KeyboardCursor::Arrow(int dr, int dc, bool shift)
{
    const bool wasVisible = visible;
    if (!Show())
        return;
    const int n = logic_.N();
    if (holding_) {
        // One pixel first, so that the direction is decided while the pointer is still
        // on the pressed tile, as with a hand on the mouse.
        if (heldX_ == 0 && heldY_ == 0)
            logic_.OnMotion(X(column) + dc, Y(row) + dr, true);
        const PixelPoint from{X(column) + heldX_, Y(row) + heldY_};
        heldX_ += dc * logic_.cellWidth;
        heldY_ += dr * logic_.cellHeight;
        // The pointer glides over, as a hand would take it: the pressed line slides and the
        // path's other lines follow the path under it.
        logic_.GlidePointer(from, PixelPoint{X(column) + heldX_, Y(row) + heldY_});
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
    const Cell to{WrapIndex(row + dr, n), WrapIndex(column + dc, n)};
    Move move;
    if (row == yy.row && column == yy.col)
        move = Move::Torus(dc, dr);
    else if (game.gameType == TypeZen)
        // Every move of a zen game carries a tile onto the next one by the zen rule.
        move = Move::Zen(Cell{row, column}, to);
    else if (dc != 0)
        move = Move::Row(row, dc);
    else
        move = Move::Column(column, dr);
    // The mouse's marks and tilt give way to the keys.
    logic_.OnLeaveWindow();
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
    if (holding_) {
        Release();
        return;
    }
    Game& game = logic_.game();
    const Cell yy = logic_.YinYang();
    if (row == yy.row && column == yy.col) {
        // As a double click: the exchange can be undone.
        game.BeginDrag();
        logic_.StartSpin();
        return;
    }
    Press();
    if (logic_.interactionState == PathDrag) {
        holding_ = true;
        heldX_ = heldY_ = 0;
        return;
    }
    // Not a path: let go where it was taken, which changes nothing on the board.
    logic_.OnLeftUp(X(column), Y(row));
    logic_.OnLeaveWindow();
}

void KeyboardCursor::Settle()
{
    logic_.FinishSpin();
}

bool KeyboardCursor::Escape()
{
    if (!holding_)
        return false;
    Release();
    return true;
}

bool KeyboardCursor::FollowHint()
{
    if (holding_ || !Ready())
        return false;
    const hint::HintMove m = logic_.hints().nextMove();
    if (!m.valid)
        return false;
    Game& game = logic_.game();
    if (m.kind == hint::KindCrossSwap) {
        game.BeginDrag();
        logic_.StartSpin();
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
