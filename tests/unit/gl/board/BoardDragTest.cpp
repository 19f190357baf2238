#include "BoardTestSupport.h"

#include "BoardEffects.h"

#include "FullPathMove.h"

#include <algorithm>

namespace {

Matrix RowRotated(Matrix m, int amount, int row)
{
    m.rotateRow((amount % 5 + 5) % 5, row);
    return m;
}

TEST(ReleaseRounding, RoundsHalfAwayFromZero)
{
    struct Case {
        int delta;
        int cells;
    } cases[] = {{39, 0},  {40, 1},  {-39, 0},   {-40, -1}, {0, 0},
                 {119, 1}, {120, 2}, {-120, -2}, {-121, -2}};
    for (const Case& c : cases)
        EXPECT_EQ(BoardLogic::WholeCells(c.delta, 80), c.cells) << c.delta;
}

// 5 x 5 board of 80-pixel cells: a drag of 30 right and 10 down becomes a row drag, and
// the release rounds the distance to whole cells.
TEST_F(BoardTest, RowDragMovesByRoundedCells)
{
    struct Case {
        int releaseDx;
        int cells;
    } cases[] = {{39, 0}, {40, 1}, {-40, -1}, {-39, 0}, {200, 3}};
    for (const Case& c : cases) {
        Deal(5, TypeBasic);
        const Cell p = OffLines();
        const Matrix before = game->board;
        logic->OnLeftDown(X(p.col), Y(p.row));
        logic->OnMotion(X(p.col) + 30, Y(p.row) + 10, true);
        EXPECT_TRUE(logic->rowDrag);
        EXPECT_FALSE(logic->columnDrag);
        EXPECT_EQ(logic->interactionState, LineDrag);
        logic->OnMotion(X(p.col) + c.releaseDx, Y(p.row) + 10, true);
        EXPECT_EQ(logic->dragTo.y, logic->dragFrom.y) << "vertical movement is ignored";
        logic->OnLeftUp(X(p.col) + c.releaseDx, Y(p.row) + 10);

        EXPECT_EQ(game->board, RowRotated(before, c.cells, p.row)) << c.releaseDx;
        EXPECT_EQ(game->moveCount, c.cells == 0 ? 0 : 1) << c.releaseDx;
        EXPECT_EQ(game->undoStack.size(), 1u) << "the press pushes a snapshot either way";
        EXPECT_EQ(logic->interactionState, Idle);
        EXPECT_FALSE(logic->rowDrag || logic->columnDrag);
        EXPECT_EQ(logic->dragFrom, PixelPoint{});
        EXPECT_FALSE(host.captured);
        EXPECT_FALSE(game->autoHintTimer.fired);
    }
}

// A new game of another size keeps the canvas size, so no size event comes: the cells
// must still be measured for the new size, or a one-cell drag moves by the wrong amount.
TEST_F(BoardTest, NewGameOfAnotherSizeInTheSameCanvasMeasuresItsCells)
{
    Deal(5, TypeBasic);
    clock.wallSeconds = 2;
    game->NewGame(3);
    const int cell = 400 / 3;
    const Cell p = OffLines();
    const Matrix before = game->board;
    const int x = p.col * cell + cell / 2;
    const int y = p.row * cell + cell / 2;
    logic->OnLeftDown(x, y);
    logic->OnMotion(x + 30, y, true);
    logic->OnMotion(x + cell, y, true);
    logic->OnLeftUp(x + cell, y);
    Matrix expected = before;
    expected.rotateRow(1, p.row);
    EXPECT_EQ(game->board, expected);
    EXPECT_EQ(game->moveCount, 1);
}

TEST_F(BoardTest, EqualDistancesDecideNothingUntilTheNextMotion)
{
    Deal(5, TypeBasic);
    const Cell p = OffLines();
    const int x = X(p.col);
    const int y = Y(p.row);
    logic->OnLeftDown(x, y);
    logic->OnMotion(x + 20, y + 20, true);
    EXPECT_FALSE(logic->rowDrag || logic->columnDrag);
    logic->OnMotion(x + 20, y + 25, true);
    EXPECT_TRUE(logic->columnDrag);
    EXPECT_FALSE(logic->rowDrag);
    EXPECT_EQ(logic->dragTo.x, logic->dragFrom.x);
}

TEST_F(BoardTest, ReleaseWithoutDirectionCostsNoMove)
{
    Deal(5, TypeBasic);
    const Matrix before = game->board;
    const Cell p = OffLines();
    logic->OnLeftDown(X(p.col), Y(p.row));
    logic->OnLeftUp(X(p.col) + 150, Y(p.row) + 150);
    EXPECT_EQ(game->board, before);
    EXPECT_EQ(game->moveCount, 0);
    EXPECT_EQ(gameHost.count(SoundPress), 1);
    EXPECT_EQ(gameHost.count(SoundMove), 0);
}

TEST_F(BoardTest, DraggingTheYinYangMovesTheWholeTorusWithoutAMove)
{
    for (int type : {TypeBasic, TypeFixed}) {
        Deal(5, type);
        gameHost.sounds.clear();
        const Matrix before = game->board;
        const Cell yy = logic->YinYang();
        DragTo(X(yy.col), Y(yy.row), X(yy.col) + 80, Y(yy.row) + 165);
        Matrix expected = before;
        if (type != TypeFixed) {
            expected.rotateAllRows(1);
            expected.rotateAllColumns(2);
        }
        EXPECT_EQ(game->board, expected) << type;
        EXPECT_EQ(game->moveCount, 0);
        EXPECT_EQ(gameHost.count(SoundMove), 0);
        EXPECT_EQ(gameHost.count(SoundPress), 1);
    }
}

TEST_F(BoardTest, WholeTorusDragFarBeyondTheLeftEdgeStillFollowsThePointer)
{
    Deal(5, TypeBasic);
    const Matrix before = game->board;
    const Cell yy = logic->YinYang();
    // Seven cells to the left: the same as three to the right on the torus.
    logic->OnLeftDown(X(yy.col), Y(yy.row));
    logic->OnMotion(X(yy.col) - 5, Y(yy.row), true);
    ASSERT_EQ(logic->interactionState, BoardDrag);
    logic->OnMotion(X(yy.col) - 560, Y(yy.row), true);
    logic->OnLeftUp(X(yy.col) - 560, Y(yy.row));
    Matrix expected = before;
    expected.rotateAllRows(3);
    EXPECT_EQ(game->board, expected);
}

// In FIXED and ZEN games the yin-yang's own row and column stay put; in BASIC they move
// and carry the goal layer with them.
TEST_F(BoardTest, YinYangRowIsRefusedInFixedAndZen)
{
    for (int type : {TypeBasic, TypeFixed, TypeZen}) {
        Deal(5, type);
        const Matrix before = game->board;
        const Cell yy = logic->YinYang();
        const int column = yy.col == 0 ? 1 : 0;
        logic->OnLeftDown(X(column), Y(yy.row));
        logic->OnMotion(X(column) + 60, Y(yy.row) + 5, true);
        logic->UpdateDragOffsets();
        if (type == TypeBasic) {
            EXPECT_EQ(logic->interactionState, LineDrag);
            EXPECT_TRUE(logic->Shifts().goalTravelsX);
            EXPECT_DOUBLE_EQ(logic->Shifts().goalOffsetX, 2.0 * 60 / 400);
        } else {
            EXPECT_EQ(logic->interactionState, DragRefused) << type;
            EXPECT_FALSE(logic->rowDrag);
            const PixelPoint frozen = logic->dragTo;
            logic->OnMotion(X(column) + 5, Y(yy.row) + 90, true);
            EXPECT_EQ(logic->dragTo, frozen) << "motion is ignored for the rest of the press";
            EXPECT_FALSE(logic->columnDrag);
            EXPECT_DOUBLE_EQ(logic->Shifts().goalOffsetX, 0.0);
        }
        logic->OnLeftUp(X(column) + 120, Y(yy.row) + 5);
        if (type == TypeBasic)
            EXPECT_NE(game->board, before);
        else
            EXPECT_EQ(game->board, before) << type;
    }
}

TEST_F(BoardTest, OrdinaryRowLeavesTheGoalLayerInPlace)
{
    Deal(5, TypeBasic);
    const Cell yy = logic->YinYang();
    const Cell p{(yy.row + 1) % 5, yy.col == 0 ? 1 : 0};
    logic->OnLeftDown(X(p.col), Y(p.row));
    logic->OnMotion(X(p.col) + 200, Y(p.row), true);
    logic->UpdateDragOffsets();
    const DragShifts d = logic->Shifts();
    EXPECT_EQ(d.colShift, 2);
    EXPECT_FALSE(d.ownLine);
    EXPECT_DOUBLE_EQ(d.goalOffsetX, 0.0);
    EXPECT_TRUE(d.UnshiftPositions());
    // The dragged row shows the tile two cells behind, displaced by 2.5 cells; the other
    // rows stay on the grid.
    const int a = 4 - p.row;
    const CellPlacement dragged = logic->Placement(a, 1);
    EXPECT_EQ(dragged.pc, -1);
    EXPECT_DOUBLE_EQ(dragged.xoff, 1.0);
    const CellPlacement other = logic->Placement((a + 1) % 5, 1);
    EXPECT_EQ(other.pc, 1);
    EXPECT_DOUBLE_EQ(other.xoff, 0.0);
}

TEST_F(BoardTest, PointerBeyondTheRightEdgeReentersOnTheLeft)
{
    Deal(5, TypeBasic);
    const Cell p = OffLines();
    logic->OnLeftDown(X(p.col), Y(p.row));
    logic->OnMotion(X(p.col) + 30, Y(p.row), true);
    logic->OnMotion(430, Y(p.row), true);
    EXPECT_EQ(logic->dragTo.x, 30);
    EXPECT_EQ(logic->lineColumn, 0);
}

TEST_F(BoardTest, HoverMarksTheTilesOfTheSameCode)
{
    Deal(5, TypeBasic);
    const Cell yy = logic->YinYang();
    logic->OnMotion(X(yy.col), Y(yy.row), false);
    EXPECT_TRUE(logic->markedCells.empty());

    const Cell p = OffLines();
    logic->OnMotion(X(p.col), Y(p.row), false);
    const int code = game->board.at(p.row, p.col);
    ASSERT_EQ(logic->markedCells.size(), 4u);
    EXPECT_TRUE(std::is_sorted(logic->markedCells.begin(), logic->markedCells.end()));
    for (const Cell& c : logic->markedCells)
        EXPECT_EQ(game->board.at(c.row, c.col), code);

    host.captured = true; // a drag in progress keeps the marks
    logic->OnLeaveWindow();
    EXPECT_EQ(logic->markedCells.size(), 4u);
    host.captured = false;
    logic->OnLeaveWindow();
    EXPECT_TRUE(logic->markedCells.empty());
    EXPECT_EQ(logic->hoverRow, -1);
}

// A 5 x 5 board whose code 3 fills its goal path (a diagonal) while the board is not
// solved: pressing one of those tiles drags the whole path.
TEST_F(BoardTest, PathMoveShiftsEveryRowOfThePathAsOneMove)
{
    Deal(5, TypeBasic);
    Matrix b = game->goalBoard;        // yin-yang on the centre
    std::swap(b.at(0, 0), b.at(0, 1)); // spoil two other paths
    game->board = b;
    const auto& start = game->paths[2]; // code 3
    const auto& target = game->paths[3];
    const Cell press = start[0];
    // The cell of the target path in the press row.
    const Cell aim = target[0];
    ASSERT_EQ(aim.row, press.row);

    logic->OnMotion(X(press.col), Y(press.row), false);
    ASSERT_EQ(logic->markedCells.size(), 4u);
    logic->OnLeftDown(X(press.col), Y(press.row));
    ASSERT_EQ(logic->interactionState, PathDrag);
    ASSERT_NE(logic->pathMove, nullptr);
    logic->OnMotion(X(press.col) + (aim.col > press.col ? 30 : -30), Y(press.row), true);
    logic->OnMotion(X(aim.col), Y(press.row), true);
    EXPECT_EQ(logic->pathMove->startPath(), 2);
    EXPECT_EQ(logic->pathMove->currentPath(), 3);

    // After a second of dragging every other row of the path has glided to its amount.
    clock.now += 1000;
    board_effects::Tick(*logic);
    for (std::size_t j = 1; j < start.size(); ++j) {
        const double cells = target[j].col - start[j].col;
        EXPECT_NEAR(logic->pathMove->RowOffset(start[j].row, 0), cells * 2.0 / 5, 1e-3);
    }
    EXPECT_DOUBLE_EQ(logic->pathMove->RowOffset(2, 0), 0.0) << "the yin-yang's row stays";

    logic->OnLeftUp(X(aim.col), Y(press.row));
    Matrix expected = b;
    for (std::size_t j = 0; j < start.size(); ++j)
        expected.rotateRow((target[j].col - start[j].col + 5) % 5, start[j].row);
    EXPECT_EQ(game->board, expected);
    for (const Cell& c : target)
        EXPECT_EQ(game->board.at(c.row, c.col), 3);
    EXPECT_EQ(game->moveCount, 1);
    EXPECT_EQ(game->undoStack.size(), 1u);
    EXPECT_EQ(gameHost.count(SoundMove), 1);
    EXPECT_EQ(logic->pathMove, nullptr);
    EXPECT_TRUE(logic->markedCells.empty());
}

TEST_F(BoardTest, DoubleClickOnAFilledPathDragsASingleLine)
{
    Deal(5, TypeBasic);
    game->board = game->goalBoard;
    std::swap(game->board.at(0, 0), game->board.at(0, 1));
    // Code 4's path is point-symmetric through the yin-yang, as every path is.
    const Cell p = game->paths[3][1];
    logic->OnMotion(X(p.col), Y(p.row), false);
    logic->OnLeftDown(X(p.col), Y(p.row));
    logic->OnLeftUp(X(p.col), Y(p.row));
    logic->OnMotion(X(p.col), Y(p.row), false);
    logic->OnLeftDoubleClick(X(p.col), Y(p.row));
    EXPECT_EQ(logic->interactionState, LineDrag);
    EXPECT_EQ(logic->pathMove, nullptr);
}

TEST_F(BoardTest, SpinExchangesTheYinYangRowWithItsColumn)
{
    struct Case {
        int frameMs;
    } cases[] = {{16}, {40}, {1500}}; // a single late frame must not break the exchange
    for (const Case& c : cases) {
        Deal(5, TypeBasic);
        const Matrix before = game->board;
        const Cell yy = logic->YinYang();
        logic->OnLeftDown(X(yy.col), Y(yy.row));
        logic->OnLeftUp(X(yy.col), Y(yy.row));
        logic->OnLeftDoubleClick(X(yy.col), Y(yy.row));
        ASSERT_EQ(logic->interactionState, YinYangSpin);
        while (logic->SpinInProgress()) {
            clock.now += c.frameMs;
            logic->ExchangeSpinCells();
            // Input is ignored while the spin runs.
            logic->OnLeftUp(X(yy.col) + 200, Y(yy.row));
        }
        Matrix expected = before;
        for (int k = 1; k < 5; ++k)
            std::swap(expected.at(yy.row, (yy.col - k + 5) % 5),
                      expected.at((yy.row + k) % 5, yy.col));
        EXPECT_EQ(game->board, expected) << c.frameMs;
        EXPECT_EQ(logic->YinYang(), yy);
        EXPECT_EQ(logic->SpinExchanges(), 5);
        EXPECT_EQ(logic->interactionState, Idle);
    }
}

// The game makes the exchange as the spin starts; the spin only shows it, the pairs not
// yet crossed drawn where they stood. Whatever comes during the spin sees the exchange
// whole: an undo takes all of it back and ends the showing.
TEST_F(BoardTest, SpinShowsAnExchangeTheGameHasMade)
{
    Deal(5, TypeBasic);
    const Matrix before = game->board;
    const Cell yy = logic->YinYang();
    logic->OnLeftDown(X(yy.col), Y(yy.row));
    logic->OnLeftUp(X(yy.col), Y(yy.row));
    logic->OnLeftDoubleClick(X(yy.col), Y(yy.row));
    logic->OnLeftUp(X(yy.col), Y(yy.row));
    ASSERT_EQ(logic->interactionState, YinYangSpin);
    Matrix exchanged = before;
    ApplyMove(exchanged, Move::Exchange());
    EXPECT_EQ(game->board, exchanged) << "made at once";
    EXPECT_EQ(game->undoStack.back(), before);
    const auto shown = [&] {
        Matrix m = before;
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 5; ++c)
                m.at(r, c) = logic->ShownCode(r, c);
        return m;
    };
    EXPECT_EQ(shown(), before) << "nothing has crossed yet";

    clock.now += 500;
    logic->ExchangeSpinCells();
    const int crossed = logic->SpinExchanges();
    ASSERT_GT(crossed, 0);
    ASSERT_LT(crossed, 4);
    const Matrix half = shown();
    for (int k = 1; k < 5; ++k) {
        const Cell left{yy.row, WrapIndex(yy.col - k, 5)};
        const Cell below{WrapIndex(yy.row + k, 5), yy.col};
        const Matrix& want = k <= crossed ? exchanged : before;
        EXPECT_EQ(half.at(left.row, left.col), want.at(left.row, left.col)) << k;
        EXPECT_EQ(half.at(below.row, below.col), want.at(below.row, below.col)) << k;
    }

    game->Undo();
    EXPECT_EQ(game->board, before) << "the whole exchange undone";
    EXPECT_EQ(shown(), before);
    EXPECT_FALSE(logic->SpinInProgress());
    EXPECT_EQ(logic->interactionState, Idle);
}

// The pointer left the canvas while it was captured (a drag released outside it, or a busy
// machine handling the release late), so its leave went unheeded: the release forgets the
// hovered tile, which would otherwise wobble, and the board repaint, for ever.
TEST_F(BoardTest, AReleaseWithThePointerGoneForgetsTheHoveredTile)
{
    Deal(5, TypeBasic);
    const Cell yy = logic->YinYang();
    const Cell p = OffLines();
    for (const Cell& at : {yy, p}) {
        logic->OnMotion(X(at.col), Y(at.row), false);
        ASSERT_EQ(logic->hoverRow, at.row);
        if (at == yy) // the double click that spins the yin-yang
            logic->OnLeftDoubleClick(X(at.col), Y(at.row));
        else
            logic->OnLeftDown(X(at.col), Y(at.row));
        logic->OnLeaveWindow(); // captured: ignored
        EXPECT_EQ(logic->hoverRow, at.row);
        host.pointerInside = false;
        logic->OnLeftUp(X(at.col) + 1000, Y(at.row));
        EXPECT_EQ(logic->hoverRow, -1) << at.row << ' ' << at.col;
        EXPECT_TRUE(logic->markedCells.empty());
        clock.now += 5000; // the spin and the slide are over
        board_effects::Tick(*logic);
        clock.now += 2000;
        EXPECT_FALSE(board_effects::Tick(*logic).animating) << "the board comes to rest";
        host.pointerInside = true;
    }
}

// An exchange that completes the board (in a zen game, where it trades the codes of the
// yin-yang's row and column) wins at once; the release of its double click does not take
// the win screen away, a click after the spin does.
TEST_F(BoardTest, AnExchangeThatWinsKeepsTheWinScreenOnItsRelease)
{
    Deal(5, TypeZen);
    Matrix b = logic->AlignedGoal();
    ApplyMove(b, Move::Exchange());
    game->board = b;
    game->CheckCompletion(true);
    ASSERT_FALSE(game->won);
    const Cell yy = logic->YinYang();
    logic->OnLeftDown(X(yy.col), Y(yy.row));
    logic->OnLeftUp(X(yy.col), Y(yy.row));
    logic->OnLeftDoubleClick(X(yy.col), Y(yy.row));
    logic->OnLeftUp(X(yy.col), Y(yy.row));
    EXPECT_TRUE(game->won);
    EXPECT_EQ(view.screenMode, ModeBonus);
    clock.now += 1100;
    EXPECT_FALSE(logic->SpinInProgress());
    EXPECT_TRUE(game->won) << "still on the win screen";
    logic->OnLeftDown(X(0), Y(0));
    logic->OnLeftUp(X(0), Y(0));
    EXPECT_FALSE(game->won);
    EXPECT_EQ(view.screenMode, ModeGame);
}

TEST_F(BoardTest, ClickAfterAWinStartsTheNextGame)
{
    Deal(5, TypeBasic);
    // One row move from the goal.
    game->board = game->goalBoard;
    game->board.rotateRow(1, 0);
    game->CheckCompletion(true);
    DragTo(X(1), Y(0), X(0), Y(0));
    ASSERT_TRUE(game->won);
    ASSERT_EQ(view.screenMode, ModeBonus);
    const Matrix wonBoard = game->board;
    logic->endBlinkCount = 2;

    hints->requestHint(); // nothing to plan on a solved board, but the slot is emptied
    hints->currentHint();
    ASSERT_NE(hints->peekHint(), nullptr);
    clock.wallSeconds = 99;
    logic->OnLeftDown(X(2), Y(2));
    EXPECT_EQ(hints->peekHint(), nullptr) << "the press on the win screen ends the hint";
    EXPECT_TRUE(game->won) << "the press alone does not start the game";
    logic->OnLeftUp(X(2), Y(2));
    EXPECT_FALSE(game->won);
    EXPECT_EQ(view.screenMode, ModeGame);
    EXPECT_EQ(logic->endBlinkCount, 0);
    EXPECT_EQ(game->moveCount, 0);
    EXPECT_EQ(game->boardSize, 5u);
    EXPECT_NE(game->board, wonBoard);
    EXPECT_FALSE(host.captured);
}

} // namespace

// A move made at once (keys, a followed hint) keeps the rules a drag keeps: the same
// one-cell drag with the mouse and the matching move given to the game leave the same
// board, move count and undo depth, refusals included.
TEST_F(BoardTest, MoveMadeAtOnceKeepsTheRulesOfTheDrag)
{
    struct Case {
        const char* what;
        int type;
        Cell fromYinYang; // the pressed cell, relative to the yin-yang
        Cell step;        // one cell: (0, +-1) along the row, (+-1, 0) along the column
        // The move given to the game for that drag, from the pressed cell and the yin-yang.
        std::function<Move(Cell, Cell)> move;
    };
    const auto lineMove = [](Cell at, Cell step) {
        return step.col != 0 ? Move::Row(at.row, step.col) : Move::Column(at.col, step.row);
    };
    const std::vector<Case> cases = {
        {"basic row",
         TypeBasic,
         {1, 2},
         {0, 1},
         [&](Cell at, Cell) {
             return lineMove(at, {0, 1});
         }},
        {"basic yin-yang's row",
         TypeBasic,
         {0, 1},
         {0, -1},
         [&](Cell at, Cell) {
             return lineMove(at, {0, -1});
         }},
        {"basic torus", TypeBasic, {0, 0}, {1, 0}, [](Cell, Cell) { return Move::Torus(0, 1); }},
        {"fixed column",
         TypeFixed,
         {2, 1},
         {-1, 0},
         [&](Cell at, Cell) {
             return lineMove(at, {-1, 0});
         }},
        {"fixed yin-yang's row",
         TypeFixed,
         {0, 2},
         {0, 1},
         [&](Cell at, Cell) {
             return lineMove(at, {0, 1});
         }},
        {"fixed yin-yang's column",
         TypeFixed,
         {1, 0},
         {1, 0},
         [&](Cell at, Cell) {
             return lineMove(at, {1, 0});
         }},
        {"fixed torus", TypeFixed, {0, 0}, {0, 1}, [](Cell, Cell) { return Move::Torus(1, 0); }},
        {"zen row",
         TypeZen,
         {1, 1},
         {0, 1},
         [](Cell at, Cell) {
             return Move::Zen(at, Cell{at.row, WrapIndex(at.col + 1, 5)});
         }},
        {"zen column",
         TypeZen,
         {2, 1},
         {-1, 0},
         [](Cell at, Cell) {
             return Move::Zen(at, Cell{WrapIndex(at.row - 1, 5), at.col});
         }},
        {"zen yin-yang's row",
         TypeZen,
         {0, 2},
         {0, -1},
         [](Cell at, Cell) {
             return Move::Zen(at, Cell{at.row, WrapIndex(at.col - 1, 5)});
         }},
        {"zen torus", TypeZen, {0, 0}, {-1, 0}, [](Cell, Cell) { return Move::Torus(0, -1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Deal(5, c.type, 4);
        const Matrix start = game->board;
        const Cell yy = logic->YinYang();
        const Cell at{WrapIndex(yy.row + c.fromYinYang.row, 5),
                      WrapIndex(yy.col + c.fromYinYang.col, 5)};
        const int x = X(at.col);
        const int y = Y(at.row);
        DragTo(x, y, x + c.step.col * logic->cellWidth, y + c.step.row * logic->cellHeight);
        const Matrix dragged = game->board;
        const int draggedMoves = game->moveCount;
        const std::size_t draggedUndo = game->undoStack.size();

        Deal(5, c.type, 4);
        ASSERT_EQ(game->board, start);
        game->PlayMove(c.move(at, yy));
        EXPECT_EQ(game->board, dragged);
        EXPECT_EQ(game->moveCount, draggedMoves);
        EXPECT_EQ(game->undoStack.size(), draggedUndo);
    }

    // No drag of a zen game slides a single line or a path: the game refuses such a move
    // as it refuses a drag along the yin-yang's row, press counted, board unchanged.
    Deal(5, TypeZen, 4);
    const Matrix start = game->board;
    const Cell off = OffLines();
    for (const Move& m :
         {Move::Row(off.row, 1), Move::Column(off.col, -1), Move::Path(true, {1, 0, 0, 2, 0})}) {
        game->PlayMove(m);
        EXPECT_EQ(game->board, start);
    }
    EXPECT_EQ(game->moveCount, 0);
    EXPECT_EQ(game->undoStack.size(), 3u);
}
