#include "BoardLogic.h"

#include "BoardHost.h"
#include "FullPathMove.h"
#include "Game.h"
#include "HintSlot.h"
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
    const bool fixed = game_.gameType == TypeFixed;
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
        return game_.gameType == TypeFixed ? 0.0 : dragOffsetX;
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
        return game_.gameType == TypeFixed ? 0.0 : dragOffsetY;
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

// ------------------------------------------------------------------ the yin-yang spin

// ------------------------------------------------------------------ moves made at once

void BoardLogic::PlayMove(const Move& move)
{
    const Matrix before = game_.board;
    game_.PlayMove(move);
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
    if (interactionState != Idle && !game_.won)
        Drag(glide_.to.x, glide_.to.y);
}

bool BoardLogic::StepPointerGlide(Clock now)
{
    if (!glide_.active)
        return false;
    const double r = MoveSlide::Remaining(now - glide_.start);
    if (r <= 0.0 || interactionState == Idle || game_.won) {
        FinishPointerGlide();
        return false;
    }
    const auto along = [r](int from, int to) {
        return to + static_cast<int>(std::lround((from - to) * r));
    };
    Drag(along(glide_.from.x, glide_.to.x), along(glide_.from.y, glide_.to.y));
    return true;
}

void BoardLogic::TakeBackgroundOf(int row, int column)
{
    const int n = N();
    const Cell yy = YinYang();
    backgroundColour =
        ColourOfCode(game_.colourTable, game_.goalBoard.at(WrapIndex(row + n / 2 - yy.row, n),
                                                           WrapIndex(column + n / 2 - yy.col, n)));
}

void BoardLogic::FinishSpin()
{
    if (interactionState != YinYangSpin || !spinRunning_)
        return;
    spinStart_ = game_.clock().Now() - SpinMilliseconds - 1;
    SpinInProgress();
}

bool BoardLogic::SpinInProgress()
{
    if (interactionState != YinYangSpin)
        return false;
    if (SpinElapsed() <= SpinMilliseconds)
        return true;
    spinStop_ = game_.clock().Now();
    spinRunning_ = false;
    // A slow last frame must not leave the exchange half done.
    while (spinExchanges_ < N())
        ExchangeOnce();
    interactionState = Idle;
    host_.RefreshCanvas();
    // The spin made the exchange cell by cell for the eye. The exchange undoes itself:
    // take it back, so that the move is made once, with the bookkeeping of every move.
    const Move exchange = Move::Exchange();
    ApplyMove(game_.board, exchange);
    game_.EndDrag(exchange);
    host_.UpdateTopWindowUI();
    host_.RefreshTopWindow();
    return false;
}

void BoardLogic::ExchangeOnce()
{
    ++spinExchanges_;
    const Cell yy = YinYang();
    const int n = N();
    Matrix& b = game_.board;
    std::swap(b.at(yy.row, WrapIndex(yy.col - spinExchanges_, n)),
              b.at(WrapIndex(yy.row + spinExchanges_, n), yy.col));
}

void BoardLogic::ExchangeSpinCells()
{
    if (interactionState != YinYangSpin)
        return;
    // The k-th exchange falls due when the sliding lines have travelled k - 1/2 cells;
    // counting them (rather than watching for each crossing) keeps a slow frame from
    // skipping one or a late frame from adding one.
    const int due = std::min(N(), static_cast<int>(std::floor(SpinDistance() / CellSide() + 0.5)));
    while (spinExchanges_ < due)
        ExchangeOnce();
}

// ------------------------------------------------------------------ mouse

void BoardLogic::OnLeftDown(int x, int y)
{
    FitCellsToBoardSize();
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
    moveSlide.Stop();
    glide_.active = false;
    if (interactionState == Idle)
        interactionState = LineDrag;
    if (markedCells.size() >= 2) {
        const Matrix g = AlignedGoal();
        const int code = g.at(WrapIndex(hoverRow, n), WrapIndex(hoverColumn, n));
        std::erase_if(markedCells, [&](const Cell& m) { return g.at(m.row, m.col) != code; });
    }
    game_.BeginDrag();
    dragStartBoard = game_.board;
    pressX = x;
    pressY = y;
    const screen_scale::BoardCell pressed =
        screen_scale::CellAt(x, y, clientWidth, clientHeight, n);
    pressRow = pressed.row;
    pressColumn = pressed.column;
    lineRow = pressRow;
    lineColumn = pressColumn;
    TakeBackgroundOf(lineRow, lineColumn);
    dragFrom = PixelPoint{x, y};
    dragTo = dragFrom;
    UpdateDragOffsets();
    rowDrag = false;
    columnDrag = false;
    if (game_.gameType == TypeZen || markedCells.size() == static_cast<std::size_t>(n - 1)) {
        interactionState = PathDrag;
        pathMove = std::make_unique<FullPathMove>(x, y, *this);
    }
    host_.RefreshTopWindow();
}

void BoardLogic::OnMotion(int x, int y, bool leftDown)
{
    FitCellsToBoardSize();
    if (SpinInProgress() || game_.won)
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
    const int n = N();
    // The mouse is captured: a pointer beyond one edge re-enters from the opposite one.
    while (x < 0)
        x += clientWidth;
    while (y < 0)
        y += clientHeight;
    x %= clientWidth;
    y %= clientHeight;
    const int row = std::min(y / cellHeight, n - 1);
    const int column = std::min(x / cellWidth, n - 1);
    dragTo = PixelPoint{x, y};
    game_.board = dragStartBoard;
    // Whatever the decisions below, the offsets follow the pointer.
    struct OffsetsFollow {
        BoardLogic& logic;
        ~OffsetsFollow() { logic.UpdateDragOffsets(); }
    } offsetsFollow{*this};

    if (!rowDrag && !columnDrag) {
        if (game_.board.at(row, column) == 0) {
            rowDrag = true;
            columnDrag = true;
            interactionState = BoardDrag;
        } else {
            const int dx = std::abs(x - pressX);
            const int dy = std::abs(y - pressY);
            if (dx > dy)
                rowDrag = true;
            else if (dx < dy)
                columnDrag = true;
        }
    }
    if (rowDrag && columnDrag) {
        interactionState = BoardDrag;
        host_.RefreshCanvas();
        return;
    }
    const Cell yy = YinYang();
    const bool lockedLines = game_.gameType == TypeFixed || game_.gameType == TypeZen;
    if (rowDrag) {
        lineColumn = column;
        dragTo.y = dragFrom.y;
        if (lineRow == yy.row) {
            if (lockedLines) {
                rowDrag = false;
                interactionState = DragRefused;
            } else {
                interactionState = LineDrag;
            }
        }
    }
    if (columnDrag) {
        lineRow = row;
        dragTo.x = dragFrom.x;
        if (lineColumn == yy.col) {
            if (lockedLines) {
                columnDrag = false;
                interactionState = DragRefused;
            } else {
                interactionState = LineDrag;
            }
        }
    }
    if (pathMove)
        pathMove->Update(dragTo.y, dragTo.x);
    host_.RefreshCanvas();
}

void BoardLogic::OnLeftUp(int x, int y)
{
    FitCellsToBoardSize();
    if (host_.HasCapture())
        host_.ReleaseMouse();
    if (game_.won) {
        endBlinkCount = 0;
        view_.screenMode = ModeGame;
        game_.LeaveWinScreen();
        return;
    }
    if (SpinInProgress())
        return;
    if (cellWidth <= 0 || cellHeight <= 0)
        return;
    const int n = N();
    dragFrom = PixelPoint{};
    dragTo = PixelPoint{};
    UpdateDragOffsets();
    const int dc = ShiftAmount(WholeCells(x - pressX, cellWidth), n);
    const int dr = ShiftAmount(WholeCells(y - pressY, cellHeight), n);
    Move move;
    if (rowDrag && columnDrag) {
        // FIXED games keep the torus where it is.
        if (game_.gameType != TypeFixed)
            move = Move::Torus(dc, dr);
    } else if (interactionState == PathDrag) {
        if (pathMove)
            move = pathMove->Result();
        markedCells.clear();
    } else if (rowDrag) {
        move = Move::Row(lineRow, dc);
    } else if (columnDrag) {
        move = Move::Column(lineColumn, dr);
    }
    interactionState = Idle;
    pathMove.reset();
    rowDrag = false;
    columnDrag = false;
    // Makes the move, arms the automatic hint, counts a move that changed the board (a
    // whole-torus drag is none) and runs the completion check.
    game_.EndDrag(move);
    host_.UpdateTopWindowUI();
    host_.RefreshTopWindow();
}

void BoardLogic::OnLeftDoubleClick(int x, int y)
{
    FitCellsToBoardSize();
    if (SpinInProgress() || game_.won)
        return;
    OnLeftDown(x, y);
    const int n = N();
    const Cell yy = YinYang();
    if (lineRow == yy.row && lineColumn == yy.col) {
        StartSpin();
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

void BoardLogic::StartSpin()
{
    interactionState = YinYangSpin;
    spinStart_ = game_.clock().Now();
    spinRunning_ = true;
    spinExchanges_ = 0;
    host_.RefreshCanvas();
}

void BoardLogic::OnLeaveWindow()
{
    if (host_.HasCapture())
        return;
    hoverRow = -1;
    hoverColumn = -1;
    markedCells.clear();
    host_.RefreshCanvas();
}
