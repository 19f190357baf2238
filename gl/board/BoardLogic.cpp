#include "BoardLogic.h"

#include "BoardHost.h"
#include "FullPathMove.h"
#include "Game.h"
#include "HintSlot.h"
#include "MoveRules.h"
#include "ScreenScale.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr long SpinMilliseconds = 1000;

// A shift of any size as the equivalent shift in 0 ... n-1 (the matrix ignores shifts
// beyond one turn backwards).
int ShiftAmount(int d, int n)
{
    return WrapIndex(d, n);
}

} // namespace

BoardLogic::BoardLogic(Game& game, GameView& view, hint::HintSlot& hints, BoardHost& host)
    : game_(game), view_(view), hints_(hints), host_(host)
{
    lastTick = game_.clock().Now();
    hintFade.reset(0.0, lastTick);
}

BoardLogic::~BoardLogic() = default;

int BoardLogic::N() const
{
    return std::max(1, static_cast<int>(game_.boardSize));
}

void BoardLogic::SetClientSize(int width, int height)
{
    clientWidth = width;
    clientHeight = height;
    cellWidth = width / N();
    cellHeight = height / N();
    UpdateDragOffsets();
}

void BoardLogic::FitCellsToBoardSize()
{
    if (clientWidth / N() != cellWidth || clientHeight / N() != cellHeight)
        SetClientSize(clientWidth, clientHeight);
}

int BoardLogic::DrawnState() const
{
    return interactionState == DragRefused ? static_cast<int>(Idle) : interactionState;
}

Cell BoardLogic::YinYang() const
{
    Cell yy{0, 0};
    game_.board.findZero(yy.row, yy.col);
    return yy;
}

Matrix BoardLogic::AlignedGoal() const
{
    Matrix g = game_.goalBoard;
    const int n = static_cast<int>(g.size());
    const Cell yy = YinYang();
    int g0 = 0;
    int h0 = 0;
    g.findZero(g0, h0);
    g.rotateAllColumns(ShiftAmount(yy.row - g0, n));
    g.rotateAllRows(ShiftAmount(yy.col - h0, n));
    return g;
}

void BoardLogic::UpdateDragOffsets()
{
    const int w = std::max(1, clientWidth);
    const int h = std::max(1, clientHeight);
    dragOffsetX = 2.0 * (dragTo.x - dragFrom.x) / w;
    dragOffsetY = -2.0 * (dragTo.y - dragFrom.y) / h;
}

DragShifts BoardLogic::Shifts() const
{
    DragShifts d;
    const int n = N();
    const int cw = std::max(1, clientWidth / n);
    const int ch = std::max(1, clientHeight / n);
    d.colShift = (dragTo.x - dragFrom.x) / cw;
    d.rowShift = (dragTo.y - dragFrom.y) / ch;
    const Cell yy = YinYang();
    if (const MoveSlide* slide = Slide()) {
        // The goal is anchored to the yin-yang: it slides in with it.
        const double s = CellSide();
        d.goalOffsetX = -(slide->TorusRight() + slide->RowCells(yy.row)) * s;
        d.goalOffsetY = (slide->TorusDown() + slide->ColumnCells(yy.col)) * s;
        d.goalTravelsX = d.goalOffsetX != 0.0;
        d.goalTravelsY = d.goalOffsetY != 0.0;
        // Whole cells still to go widen the drawn range as a drag's pointer would.
        d.colShift = static_cast<int>(std::trunc(d.goalOffsetX / s));
        d.rowShift = static_cast<int>(std::trunc(-d.goalOffsetY / s));
        d.ownLine = d.goalTravelsX || d.goalTravelsY;
        return d;
    }
    // Where the rules keep the whole torus in place, the yin-yang's lines stay too.
    const bool fixed = !torusMoves_;
    d.goalTravelsX = rowDrag && pressRow == yy.row && !fixed;
    d.goalTravelsY = columnDrag && pressColumn == yy.col && !fixed;
    d.goalOffsetX = d.goalTravelsX ? dragOffsetX : 0.0;
    d.goalOffsetY = d.goalTravelsY ? dragOffsetY : 0.0;
    d.ownLine =
        !fixed && ((pressColumn == yy.col && !rowDrag) || (pressRow == yy.row && !columnDrag));
    if (!rowDrag && !columnDrag)
        d.ownLine = false;
    return d;
}

double BoardLogic::SpinDistance() const
{
    return SpinElapsed() * 2.0 / 1000.0;
}

long BoardLogic::SpinElapsed() const
{
    const Clock end = spinRunning_ ? game_.clock().Now() : spinStop_;
    return static_cast<long>(std::max<Clock>(0, end - spinStart_));
}

double BoardLogic::CellOffsetX(int a, int c) const
{
    const int n = N();
    const int b = WrapIndex(n - 1 - a, n);
    switch (DrawnState()) {
    case LineDrag:
        return rowDrag && b == pressRow ? dragOffsetX : 0.0;
    case BoardDrag:
        return torusMoves_ ? dragOffsetX : 0.0;
    case PathDrag:
        if (!rowDrag)
            return 0.0;
        if (b == lineRow)
            return dragOffsetX;
        if (!pathMove)
            return 0.0;
        {
            const Cell yy = YinYang();
            return pathMove->RowOffset(WrapIndex(b - yy.row + n / 2, n),
                                       WrapIndex(c - yy.col + n / 2, n));
        }
    case YinYangSpin: {
        const Cell yy = YinYang();
        return b == yy.row && WrapIndex(c, n) != yy.col ? SpinDistance() : 0.0;
    }
    case Idle:
        if (const MoveSlide* slide = Slide())
            return -(slide->RowCells(b) + slide->TorusRight()) * CellSide();
        return 0.0;
    default:
        return 0.0;
    }
}

double BoardLogic::CellOffsetY(int a, int c) const
{
    const int n = N();
    const int b = WrapIndex(n - 1 - a, n);
    switch (DrawnState()) {
    case LineDrag:
        return columnDrag && WrapIndex(c, n) == pressColumn ? dragOffsetY : 0.0;
    case BoardDrag:
        return torusMoves_ ? dragOffsetY : 0.0;
    case PathDrag:
        if (!columnDrag)
            return 0.0;
        if (c == lineColumn)
            return dragOffsetY;
        if (!pathMove)
            return 0.0;
        {
            const Cell yy = YinYang();
            return pathMove->ColumnOffset(WrapIndex(b - yy.row + n / 2, n),
                                          WrapIndex(c - yy.col + n / 2, n));
        }
    case YinYangSpin: {
        const Cell yy = YinYang();
        return WrapIndex(c, n) == yy.col && b != yy.row ? SpinDistance() : 0.0;
    }
    case Idle:
        if (const MoveSlide* slide = Slide())
            return (slide->ColumnCells(c) + slide->TorusDown()) * CellSide();
        return 0.0;
    default:
        return 0.0;
    }
}

CellPlacement BoardLogic::Placement(int a, int c) const
{
    const int n = N();
    const double s = CellSide();
    CellPlacement p{CellOffsetX(a, c), CellOffsetY(a, c), a, c};
    switch (DrawnState()) {
    case Idle:
        if (Slide() != nullptr) {
            // The tile whose slide brings it nearest this position: the line shows no gap
            // however many cells it still has to go.
            p.pa = a - static_cast<int>(std::lround(p.yoff / s));
            p.pc = c - static_cast<int>(std::lround(p.xoff / s));
            break;
        }
        [[fallthrough]];
    case LineDrag: {
        const DragShifts d = Shifts();
        if (columnDrag && c == lineColumn)
            p.pa = a + d.rowShift;
        if (rowDrag && a == n - 1 - lineRow)
            p.pc = c - d.colShift;
        break;
    }
    case PathDrag:
        p.pa = static_cast<int>(std::trunc(a - p.yoff / s));
        p.pc = static_cast<int>(std::trunc(c - p.xoff / s));
        break;
    case YinYangSpin: {
        const Cell yy = YinYang();
        const int b = WrapIndex(n - 1 - a, n);
        if (b == yy.row && c != yy.col && p.xoff + (c * s - 1.0) > 1.0)
            p.xoff -= 2.0;
        if (WrapIndex(c, n) == yy.col && b != yy.row && p.yoff + (a * s - 1.0) > 1.0)
            p.yoff -= 2.0;
        break;
    }
    default:
        break;
    }
    return p;
}

int BoardLogic::WholeCells(int delta, int cellSize)
{
    if (cellSize <= 0)
        return 0;
    const double sign = delta > 0 ? 1.0 : -1.0;
    return static_cast<int>(std::trunc(static_cast<double>(delta) / cellSize + 0.5 * sign));
}

// ------------------------------------------------------------------ moves made at once

void BoardLogic::PlayMove(const Move& move)
{
    // The exchange of a running spin is made: only its showing ends.
    if (interactionState == YinYangSpin)
        EndSpin();
    const Matrix before = game_.board;
    game_.PlayMove(move);
    if (move.kind == MoveKind::YinYangExchange)
        StartSpin();
    else
        moveSlide.Start(before, game_.board, move, game_.clock().Now(), game_.undoStack.size());
    host_.UpdateTopWindowUI();
    host_.RefreshTopWindow();
}

const MoveSlide* BoardLogic::Slide() const
{
    if (!moveSlide.Active() || interactionState != Idle ||
        moveSlide.UndoDepth() != game_.undoStack.size() ||
        moveSlide.After().size() != game_.board.size())
        return nullptr;
    return &moveSlide;
}

bool BoardLogic::StepSlide(Clock now)
{
    if (!moveSlide.Active())
        return false;
    if (Slide() == nullptr || !game_.board.equals(moveSlide.After())) {
        moveSlide.Stop();
        return false;
    }
    return moveSlide.Step(now);
}

void BoardLogic::TakeBackgroundOf(int row, int column)
{
    const int n = N();
    const Cell yy = YinYang();
    backgroundColour =
        ColourOfCode(game_.colourTable, game_.goalBoard.at(WrapIndex(row + n / 2 - yy.row, n),
                                                           WrapIndex(column + n / 2 - yy.col, n)));
}

// ------------------------------------------------------------------ the yin-yang spin

void BoardLogic::StartSpin()
{
    moveSlide.Stop();
    interactionState = YinYangSpin;
    spinStart_ = game_.clock().Now();
    spinRunning_ = true;
    spinExchanges_ = 0;
    spinBoard_ = game_.board;
    spinUndoDepth_ = game_.undoStack.size();
    host_.RefreshCanvas();
}

void BoardLogic::EndSpin()
{
    spinStop_ = game_.clock().Now();
    spinRunning_ = false;
    spinExchanges_ = N();
    interactionState = Idle;
    host_.RefreshCanvas();
}

bool BoardLogic::SpinInProgress()
{
    if (interactionState != YinYangSpin)
        return false;
    // An undo or a new game took the board elsewhere: there is nothing left to show.
    if (game_.undoStack.size() != spinUndoDepth_ || !game_.board.equals(spinBoard_)) {
        EndSpin();
        return false;
    }
    if (SpinElapsed() <= SpinMilliseconds)
        return true;
    EndSpin();
    host_.UpdateTopWindowUI();
    host_.RefreshTopWindow();
    return false;
}

void BoardLogic::ExchangeSpinCells()
{
    if (interactionState != YinYangSpin)
        return;
    // The k-th pair crosses when the sliding lines have travelled k - 1/2 cells; counting
    // them (rather than watching for each crossing) keeps a slow frame from skipping one
    // or a late frame from adding one.
    const int due = std::min(N(), static_cast<int>(std::floor(SpinDistance() / CellSide() + 0.5)));
    spinExchanges_ = std::max(spinExchanges_, due);
}

int BoardLogic::ShownCode(int row, int column) const
{
    const Matrix& b = game_.board;
    const int n = static_cast<int>(b.size());
    row = WrapIndex(row, n);
    column = WrapIndex(column, n);
    if (interactionState != YinYangSpin || game_.undoStack.size() != spinUndoDepth_ ||
        spinBoard_.size() != b.size())
        return b.at(row, column);
    // The exchange trades the k-th tile left of the yin-yang with the k-th one below it:
    // a pair not yet crossed shows its tiles where they stood before.
    const Cell yy = YinYang();
    if (row == yy.row && column != yy.col) {
        const int k = WrapIndex(yy.col - column, n);
        if (k > spinExchanges_)
            return b.at(WrapIndex(yy.row + k, n), yy.col);
    } else if (column == yy.col && row != yy.row) {
        const int k = WrapIndex(row - yy.row, n);
        if (k > spinExchanges_)
            return b.at(yy.row, WrapIndex(yy.col - k, n));
    }
    return b.at(row, column);
}

// ------------------------------------------------------------------ the drag

DragFacts BoardLogic::Facts() const
{
    return DragFacts{N(), YinYang(), Cell{pressRow, pressColumn}, rowDrag, columnDrag};
}

void BoardLogic::BeginPress(Cell cell, PixelPoint at)
{
    moveSlide.Stop();
    glide_.active = false;
    if (interactionState == Idle)
        interactionState = LineDrag;
    game_.BeginDrag();
    pressX = at.x;
    pressY = at.y;
    pressRow = cell.row;
    pressColumn = cell.col;
    lineRow = pressRow;
    lineColumn = pressColumn;
    TakeBackgroundOf(lineRow, lineColumn);
    dragFrom = at;
    dragTo = dragFrom;
    UpdateDragOffsets();
    rowDrag = false;
    columnDrag = false;
    torusMoves_ = game_.MoveAllowed(Move::Torus(1, 1));
    if (PressTakesPath(game_.gameType, game_.board, AlignedGoal(), cell)) {
        interactionState = PathDrag;
        pathMove = std::make_unique<FullPathMove>(Facts(), game_.paths, game_.board,
                                                  game_.gameType == TypeZen, game_.clock().Now());
    }
}

void BoardLogic::DecideWay(bool rows, bool columns)
{
    rowDrag = rows;
    columnDrag = columns;
    if (rowDrag && columnDrag) {
        interactionState = BoardDrag;
        return;
    }
    // The rules are asked with the move the drag would make by one cell: a drag they
    // refuse shows nothing and makes nothing.
    const Move probe = LineMove(game_.gameType, N(), Cell{pressRow, pressColumn}, rowDrag ? 0 : 1,
                                rowDrag ? 1 : 0);
    if (!game_.MoveAllowed(probe)) {
        rowDrag = false;
        columnDrag = false;
        interactionState = DragRefused;
        return;
    }
    // Along the yin-yang's own row or column only that line slides, path or not.
    const Cell yy = YinYang();
    if ((rowDrag && lineRow == yy.row) || (columnDrag && lineColumn == yy.col))
        interactionState = LineDrag;
}

void BoardLogic::FollowPointer(int x, int y)
{
    if (clientWidth <= 0 || clientHeight <= 0 || cellWidth <= 0 || cellHeight <= 0)
        return;
    const int n = N();
    // A pointer beyond one edge re-enters from the opposite one.
    x = WrapIndex(x, clientWidth);
    y = WrapIndex(y, clientHeight);
    const int row = std::min(y / cellHeight, n - 1);
    const int column = std::min(x / cellWidth, n - 1);
    dragTo = PixelPoint{x, y};
    if (rowDrag && !columnDrag) {
        lineColumn = column;
        dragTo.y = dragFrom.y;
    }
    if (columnDrag && !rowDrag) {
        lineRow = row;
        dragTo.x = dragFrom.x;
    }
    UpdateDragOffsets();
    if (pathMove)
        pathMove->Update(Facts(), Cell{std::min(dragTo.y / cellHeight, n - 1),
                                       std::min(dragTo.x / cellWidth, n - 1)});
    host_.RefreshCanvas();
}

void BoardLogic::Release(const Move& move)
{
    dragFrom = PixelPoint{};
    dragTo = PixelPoint{};
    UpdateDragOffsets();
    if (interactionState == PathDrag)
        markedCells.clear();
    interactionState = Idle;
    pathMove.reset();
    rowDrag = false;
    columnDrag = false;
    keyHeld_ = false;
    glide_.active = false;
    // Makes the move (or refuses it by the rules), arms the automatic hint, counts a move
    // that changed the board (a whole-torus drag is none) and runs the completion check.
    game_.EndDrag(move);
    host_.UpdateTopWindowUI();
    host_.RefreshTopWindow();
}

// ------------------------------------------------------------------ a path held by the keys

bool BoardLogic::HoldPath(Cell cell)
{
    FitCellsToBoardSize();
    if (interactionState == YinYangSpin)
        EndSpin();
    if (interactionState != Idle || game_.won || cellWidth <= 0 || cellHeight <= 0)
        return false;
    const int n = N();
    cell = Cell{WrapIndex(cell.row, n), WrapIndex(cell.col, n)};
    if (!PressTakesPath(game_.gameType, game_.board, AlignedGoal(), cell))
        return false;
    // The rings show the path taken; no tile is hovered, so none tilts.
    ForgetHover();
    markedCells = PathTiles(game_.board, AlignedGoal(), cell);
    if (markedCells.size() == 1)
        markedCells.clear();
    BeginPress(cell, PixelPoint{cell.col * cellWidth + cellWidth / 2,
                                cell.row * cellHeight + cellHeight / 2});
    keyHeld_ = true;
    heldTo_ = dragFrom;
    host_.RefreshTopWindow();
    return true;
}

bool BoardLogic::CarryPath(int dr, int dc)
{
    if (!keyHeld_ || (dr != 0) == (dc != 0))
        return false;
    if (!rowDrag && !columnDrag && interactionState == PathDrag)
        DecideWay(dc != 0, dr != 0);
    // Along the yin-yang's own line the pressed line alone slides, as with the mouse.
    if ((interactionState != PathDrag && interactionState != LineDrag) || (dc != 0 && !rowDrag) ||
        (dr != 0 && !columnDrag))
        return false;
    // The pointer the pressed line follows, unwrapped: the glide runs the short way.
    const PixelPoint from = heldTo_;
    heldTo_ = PixelPoint{from.x + dc * cellWidth, from.y + dr * cellHeight};
    GlidePointer(from, heldTo_);
    return true;
}

void BoardLogic::LetGoPath()
{
    if (!keyHeld_)
        return;
    FinishPointerGlide();
    Release(DragMove(heldTo_.x, heldTo_.y));
}

void BoardLogic::GlidePointer(PixelPoint from, PixelPoint to)
{
    FinishPointerGlide();
    glide_.active = true;
    glide_.from = from;
    glide_.to = to;
    glide_.start = game_.clock().Now();
}

void BoardLogic::FinishPointerGlide()
{
    if (!glide_.active)
        return;
    glide_.active = false;
    if (keyHeld_ && !game_.won)
        FollowPointer(glide_.to.x, glide_.to.y);
}

bool BoardLogic::StepPointerGlide(Clock now)
{
    if (!glide_.active)
        return false;
    const double r = MoveSlide::Remaining(now - glide_.start);
    if (r <= 0.0 || !keyHeld_ || game_.won) {
        FinishPointerGlide();
        return false;
    }
    const auto along = [r](int from, int to) {
        return to + static_cast<int>(std::lround((from - to) * r));
    };
    FollowPointer(along(glide_.from.x, glide_.to.x), along(glide_.from.y, glide_.to.y));
    return true;
}

// ------------------------------------------------------------------ mouse

void BoardLogic::OnLeftDown(int x, int y)
{
    FitCellsToBoardSize();
    // The keys hold a path: the mouse waits until they let it go.
    if (keyHeld_)
        return;
    host_.CaptureMouse();
    if (game_.won) {
        hints_.clearHint();
        return;
    }
    if (SpinInProgress())
        return;
    Press(x, y);
}

void BoardLogic::Press(int x, int y)
{
    const int n = N();
    if (cellWidth <= 0 || cellHeight <= 0)
        return;
    if (markedCells.size() >= 2) {
        const Matrix g = AlignedGoal();
        const int code = g.at(WrapIndex(hoverRow, n), WrapIndex(hoverColumn, n));
        std::erase_if(markedCells, [&](const Cell& m) { return g.at(m.row, m.col) != code; });
    }
    const screen_scale::BoardCell pressed =
        screen_scale::CellAt(x, y, clientWidth, clientHeight, n);
    BeginPress(Cell{pressed.row, pressed.column}, PixelPoint{x, y});
    host_.RefreshTopWindow();
}

void BoardLogic::OnMotion(int x, int y, bool leftDown)
{
    FitCellsToBoardSize();
    if (keyHeld_ || SpinInProgress() || game_.won)
        return;
    if (leftDown)
        Drag(x, y);
    else
        Hover(x, y);
}

void BoardLogic::Hover(int x, int y)
{
    const std::vector<Cell> marksBefore = std::exchange(markedCells, {});
    const Cell hoverBefore{hoverRow, hoverColumn};
    // A new hover cell starts its tilt, new marks show: either asks for a frame.
    struct RefreshOnChange {
        BoardLogic& logic;
        const std::vector<Cell>& marks;
        Cell hover;
        ~RefreshOnChange()
        {
            if (logic.markedCells != marks || logic.hoverRow != hover.row ||
                logic.hoverColumn != hover.col)
                logic.host().RefreshCanvas();
        }
    } refreshOnChange{*this, marksBefore, hoverBefore};
    if (cellWidth <= 0 || cellHeight <= 0)
        return;
    const int n = N();
    const screen_scale::BoardCell hovered =
        screen_scale::CellAt(x, y, clientWidth, clientHeight, n);
    hoverRow = hovered.row;
    hoverColumn = hovered.column;
    const int code = game_.board.at(hoverRow, hoverColumn);
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            if (game_.board.at(r, c) == code)
                markedCells.push_back(Cell{r, c});
    if (markedCells.size() == 1)
        markedCells.clear();
}

void BoardLogic::Drag(int x, int y)
{
    if (interactionState == DragRefused)
        return;
    if (clientWidth <= 0 || clientHeight <= 0 || cellWidth <= 0 || cellHeight <= 0)
        return;
    if (!rowDrag && !columnDrag) {
        // The mouse is captured: a pointer beyond one edge re-enters from the opposite one.
        const int wx = WrapIndex(x, clientWidth);
        const int wy = WrapIndex(y, clientHeight);
        const int n = N();
        const int row = std::min(wy / cellHeight, n - 1);
        const int column = std::min(wx / cellWidth, n - 1);
        const int dx = std::abs(wx - pressX);
        const int dy = std::abs(wy - pressY);
        if (game_.board.at(row, column) == 0)
            DecideWay(true, true);
        else if (dx != dy)
            DecideWay(dx > dy, dx < dy);
        if (interactionState == DragRefused) {
            dragTo = PixelPoint{wx, wy};
            UpdateDragOffsets();
            host_.RefreshCanvas();
            return;
        }
    }
    FollowPointer(x, y);
}

void BoardLogic::OnLeftUp(int x, int y)
{
    FitCellsToBoardSize();
    if (keyHeld_)
        return;
    if (host_.HasCapture())
        host_.ReleaseMouse();
    // The pointer may have left while captured (a drag released outside, or a busy machine
    // handling the release after the pointer had gone): the leave went unheeded then, and
    // none follows the capture's end, so the hovered tile would wobble on for ever.
    if (!host_.PointerInside() && hoverRow >= 0)
        ForgetHover();
    // The release of the double click that started a spin, or any during it: the spin's
    // exchange may have won the game, whose screen waits for a click of its own.
    if (SpinInProgress())
        return;
    if (game_.won) {
        endBlinkCount = 0;
        view_.screenMode = ModeGame;
        game_.LeaveWinScreen();
        return;
    }
    if (cellWidth <= 0 || cellHeight <= 0)
        return;
    Release(DragMove(x, y));
}

Move BoardLogic::DragMove(int x, int y) const
{
    const int n = N();
    const int dc = ShiftAmount(WholeCells(x - pressX, cellWidth), n);
    const int dr = ShiftAmount(WholeCells(y - pressY, cellHeight), n);
    if (rowDrag && columnDrag)
        return Move::Torus(dc, dr);
    if (interactionState == PathDrag)
        return pathMove ? pathMove->Result() : Move{};
    if (rowDrag)
        return Move::Row(lineRow, dc);
    if (columnDrag)
        return Move::Column(lineColumn, dr);
    return Move{};
}

void BoardLogic::OnLeftDoubleClick(int x, int y)
{
    FitCellsToBoardSize();
    if (keyHeld_ || SpinInProgress() || game_.won)
        return;
    OnLeftDown(x, y);
    const int n = N();
    const Cell yy = YinYang();
    if (lineRow == yy.row && lineColumn == yy.col) {
        // The press made the undo entry: the exchange is made at once, and shown spinning.
        interactionState = Idle;
        pathMove.reset();
        game_.EndDrag(Move::Exchange());
        StartSpin();
        host_.UpdateTopWindowUI();
        host_.RefreshTopWindow();
        return;
    }
    if (game_.gameType == TypeZen)
        return;
    const Matrix& b = game_.board;
    if (b.at(lineRow, lineColumn) !=
        b.at(WrapIndex(2 * yy.row - lineRow, n), WrapIndex(2 * yy.col - lineColumn, n)))
        return;
    if (markedCells.size() != static_cast<std::size_t>(n - 1))
        return;
    interactionState = LineDrag;
    pathMove.reset();
}

void BoardLogic::OnLeaveWindow()
{
    if (host_.HasCapture())
        return;
    ForgetHover();
}

void BoardLogic::ForgetHover()
{
    hoverRow = -1;
    hoverColumn = -1;
    if (!keyHeld_)
        markedCells.clear();
    host_.RefreshCanvas();
}
