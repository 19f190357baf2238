#pragma once

#include "BoardTypes.h"

class BoardLogic;

// Playing the board from the keyboard. The cursor marks one cell. Every key that plays
// builds its move and plays it through the game's one entry point, with the bookkeeping
// of the matching drag (sounds, move count, undo entry, the hint, completion, automatic
// hint), and the board shows it sliding into place: a shifted arrow slides a line (or,
// on the yin-yang, the whole torus), Enter on the yin-yang makes its exchange, shown by
// its spin, and a path is held, carried and let go as the mouse drags it.
class KeyboardCursor {
  public:
    explicit KeyboardCursor(BoardLogic& logic) : logic_(logic) {}

    // Board row (0 at the top) and column of the cursor.
    int row = 0;
    int column = 0;
    // Shown from the first key on; the pointer moving over the board hides it.
    bool visible = false;

    // Arrow keys: dr, dc are -1, 0 or 1. Without Shift the cursor moves (wrapping around);
    // with Shift its row or column slides one cell as a one-cell drag would slide it, and
    // the cursor travels with its tile. While a path is held the arrows carry the path.
    void Arrow(int dr, int dc, bool shift);
    // Enter: on the yin-yang exchanges its row and column; on a tile the mouse could drag
    // as a path, takes that path; with a path held, lets it go.
    void Enter();
    // Escape: lets a held path go, as releasing the mouse would. False when none is held.
    bool Escape();
    // Plays the next move of the hint on show. False when no hint move is shown.
    bool FollowHint();
    // Whether a path is held by the keyboard.
    bool HoldingPath() const;
    // The pointer moved over the board: the mouse takes over.
    void Hide() { visible = false; }
    // The cell the cursor frame is drawn on: a held path carries it along.
    Cell Shown() const;

  private:
    bool Ready() const;
    // Shows the cursor; keeps it on the board after a change of size. False when the
    // board is not ready for keys (no cells yet, a win on show).
    bool Show();
    void LetGo();

    BoardLogic& logic_;
    // Cells the held path has been carried from the pressed one.
    int heldRows_ = 0;
    int heldColumns_ = 0;
};
