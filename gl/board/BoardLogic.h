#pragma once

#include "BoardTypes.h"
#include "GameView.h"
#include "MoveController.h"
#include "MoveSlide.h"
#include "SmoothFollower.h"

#include <memory>
#include <vector>

class BoardHost;
class Game;
namespace hint {
class HintSlot;
}

// Everything the board canvas knows and decides without a window or GL: its coordinates,
// the drag state, the mouse state machine and the yin-yang spin. The canvas draws from it
// and forwards its mouse events to it.
class BoardLogic {
  public:
    BoardLogic(Game& game, GameView& view, hint::HintSlot& hints, BoardHost& host);
    ~BoardLogic();
    BoardLogic(const BoardLogic&) = delete;
    BoardLogic& operator=(const BoardLogic&) = delete;

    Game& game() { return game_; }
    const Game& game() const { return game_; }
    GameView& view() { return view_; }
    const GameView& view() const { return view_; }
    hint::HintSlot& hints() { return hints_; }
    const hint::HintSlot& hints() const { return hints_; }
    BoardHost& host() { return host_; }

    // --- the drag: where the press was, which way it goes, the board it started from ---
    int pressX = 0;
    int pressY = 0;
    int pressColumn = 0;
    int pressRow = 0;
    bool rowDrag = false;
    bool columnDrag = false;
    Matrix dragStartBoard{1};
    int interactionState = Idle;

    // --- canvas state ---
    PixelPoint dragFrom;
    PixelPoint dragTo;
    int lineColumn = 0;
    int lineRow = 0;
    double dragOffsetX = 0.0;
    double dragOffsetY = 0.0;
    int hoverRow = -1;
    int hoverColumn = -1;
    std::vector<Cell> markedCells;
    std::unique_ptr<MoveController> pathMove;
    bool texturesOk = false;
    int clientWidth = 0;
    int clientHeight = 0;
    int cellWidth = 0;
    int cellHeight = 0;
    Colour backgroundColour{0, 0, 0, 255};
    SmoothFollower hintFade = SmoothFollower::standard();
    int endBlinkCount = 0;
    // End-of-game blink: phase and step (per sixtieth of a second).
    double blinkPhase = 0.0;
    double blinkStep = 0.015;
    // The clock time the effects have advanced to, and whether they still moved then.
    Clock lastTick = 0;
    bool effectsMoving = true;
    // The same for the effects beside the hint's blink.
    bool effectsBesideHintMoving = true;
    // Whether the game clock ran at the last tick (it counts its first second at once).
    bool clockRunning = false;
    // The slide that shows the last move made at once (keyboard, followed hint).
    MoveSlide moveSlide;

    // --- geometry ---
    void SetClientSize(int width, int height);
    // The cell size follows the board size: a new game of another size in a canvas of the
    // same size brings no size event, so the mouse handlers call this first.
    void FitCellsToBoardSize();
    int N() const;
    double CellSide() const { return 2.0 / N(); }
    // Position of the yin-yang in the board (row, column).
    Cell YinYang() const;
    // goalBoard moved as a whole so that its yin-yang lies on the board's.
    Matrix AlignedGoal() const;
    // Drag offsets in drawing units from the pointer movement; run whenever the pointer
    // positions or the size change.
    void UpdateDragOffsets();
    // The interaction state as the drawing passes see it: a refused drag draws as if
    // nothing were dragged.
    int DrawnState() const;
    DragShifts Shifts() const;
    double CellOffsetX(int a, int c) const;
    double CellOffsetY(int a, int c) const;
    CellPlacement Placement(int a, int c) const;
    // Drawing units the yin-yang's row and column have travelled in the spin.
    double SpinDistance() const;
    // Elapsed milliseconds of the spin stopwatch.
    long SpinElapsed() const;

    // --- the yin-yang spin (advanced by the effects tick) ---
    bool SpinInProgress();
    void ExchangeSpinCells();
    int SpinExchanges() const { return spinExchanges_; }

    // --- mouse (pixel positions in the canvas) ---
    void OnLeftDown(int x, int y);
    void OnLeftUp(int x, int y);
    void OnMotion(int x, int y, bool leftDown);
    void OnLeftDoubleClick(int x, int y);
    void OnLeaveWindow();

    // Starts the exchange of the yin-yang's row with its column (what a double click on
    // the yin-yang does); the effects tick carries it out.
    void StartSpin();

    // --- moves made at once (keyboard, followed hint) ---
    // Plays the move through the game's one entry point and shows it sliding into place.
    void PlayMove(const Move& move);
    // The running slide, or none (also once the board has changed by other means).
    const MoveSlide* Slide() const;
    // Advances the slide to now; true while it still moves.
    bool StepSlide(Clock now);
    // A held drag's pointer (a path taken by the keyboard) glides from one position to
    // another (canvas pixels, not wrapped); the tick carries it there. A glide still
    // running is finished first.
    void GlidePointer(PixelPoint from, PixelPoint to);
    bool PointerGliding() const { return glide_.active; }
    // Puts the pointer of a running glide where it is going, at once.
    void FinishPointerGlide();
    // Advances the pointer glide to now; true while it still moves.
    bool StepPointerGlide(Clock now);
    // Ends a running exchange of the yin-yang's lines at once, with its bookkeeping.
    void FinishSpin();

    // The margin round the board takes the goal colour of the cell a move starts from.
    void TakeBackgroundOf(int row, int column);

    // Release rounding: whole cells moved, half away from zero.
    static int WholeCells(int delta, int cellSize);

  private:
    void Hover(int x, int y);
    void Press(int x, int y);
    void Drag(int x, int y);
    void ExchangeOnce();

    Game& game_;
    GameView& view_;
    hint::HintSlot& hints_;
    BoardHost& host_;
    struct PointerGlide {
        bool active = false;
        PixelPoint from;
        PixelPoint to;
        Clock start = 0;
    } glide_;
    Clock spinStart_ = 0;
    Clock spinStop_ = 0;
    bool spinRunning_ = false;
    int spinExchanges_ = 0;
};
