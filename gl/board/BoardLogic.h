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
// and forwards its mouse events to it; the keyboard cursor plays through it.
//
// Input proposes, the game disposes: nothing here writes the game's board. A drag is shown
// from its offsets and the spin from its phase, and each gives the game one Move, which
// the game makes (or refuses) by its rules: at the release, or as the exchange's spin
// starts, so that whatever comes during the spin sees the whole exchange made.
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

    // --- the drag: where the press was and which way it goes ---
    int pressX = 0;
    int pressY = 0;
    int pressColumn = 0;
    int pressRow = 0;
    bool rowDrag = false;
    bool columnDrag = false;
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

    // The drag's facts as the path controllers take them.
    DragFacts Facts() const;

    // --- the yin-yang spin (advanced by the effects tick) ---
    // The exchange is made on the game's board as the spin starts; the spin shows it
    // happening: the pairs of tiles still to cross are drawn where they were.
    bool SpinInProgress();
    // Counts the pairs that have crossed by now (the spin's phase).
    void ExchangeSpinCells();
    int SpinExchanges() const { return spinExchanges_; }
    // The tile code drawn on a board cell: the game's, but for the pairs a running spin
    // has not yet crossed.
    int ShownCode(int row, int column) const;

    // --- mouse (pixel positions in the canvas) ---
    void OnLeftDown(int x, int y);
    void OnLeftUp(int x, int y);
    void OnMotion(int x, int y, bool leftDown);
    void OnLeftDoubleClick(int x, int y);
    void OnLeaveWindow();

    // --- moves made at once (keyboard, followed hint) ---
    // Plays the move through the game's one entry point and shows it sliding into place
    // (the yin-yang's exchange as its spin). A spin still running is shown ended: its
    // exchange is made already.
    void PlayMove(const Move& move);

    // --- a path held by the keyboard ---
    // Takes the path of the tile on this board cell, as a press on it would: false when
    // the tile does not take its path (or the board is busy).
    bool HoldPath(Cell cell);
    bool KeyHoldsPath() const { return keyHeld_; }
    // Carries the held path one cell (dr, dc are -1, 0 or 1); the first step decides
    // whether rows or columns slide. The pressed line glides over and the path's other
    // lines follow. False when the step goes across the way decided or the drag was
    // refused: nothing moves.
    bool CarryPath(int dr, int dc);
    // Lets the held path go: the game makes its move.
    void LetGoPath();
    // The pointer's marks and the hovered tile's tilt are forgotten (the keys take over, or
    // the pointer has left).
    void ForgetHover();
    // The running slide, or none (also once the board has changed by other means).
    const MoveSlide* Slide() const;
    // Advances the slide to now; true while it still moves.
    bool StepSlide(Clock now);
    // Whether the held path's pressed line is still gliding to its cell.
    bool PointerGliding() const { return glide_.active; }
    // Puts the pressed line of a running glide where it is going, at once.
    void FinishPointerGlide();
    // Advances the glide to now; true while it still moves.
    bool StepPointerGlide(Clock now);

    // The margin round the board takes the goal colour of the cell a move starts from.
    void TakeBackgroundOf(int row, int column);

    // Release rounding: whole cells moved, half away from zero.
    static int WholeCells(int delta, int cellSize);

  private:
    void Hover(int x, int y);
    void Press(int x, int y);
    void Drag(int x, int y);
    // The press's bookkeeping at a board cell: the undo entry, the drag state, the path
    // controller when the tile takes its path.
    void BeginPress(Cell cell, PixelPoint at);
    // The way of the drag is decided: the rules may refuse it at once.
    void DecideWay(bool rows, bool columns);
    // The drag's pointer (canvas pixels, any value: it wraps round) as the drag stands.
    void FollowPointer(int x, int y);
    // The move a release with the pointer at (x, y) proposes (canvas pixels, unwrapped).
    Move DragMove(int x, int y) const;
    // Ends the drag and lets the game make its move.
    void Release(const Move& move);
    // The spin shows the exchange just made.
    void StartSpin();
    void EndSpin();
    // Starts the glide of the held path's pressed line (canvas pixels, not wrapped).
    void GlidePointer(PixelPoint from, PixelPoint to);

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
    // The board and undo depth the spin's exchange left: anything else (an undo, a new
    // game) ends the spin at once.
    Matrix spinBoard_{1};
    std::size_t spinUndoDepth_ = 0;
    // The rules let this drag slide the whole torus.
    bool torusMoves_ = true;
    // The drag is a path held by the keyboard (the mouse stays out of it).
    bool keyHeld_ = false;
    // Where the held path's pointer is going (canvas pixels, unwrapped).
    PixelPoint heldTo_;
};
