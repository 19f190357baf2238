#pragma once

#include "BoardTypes.h"

class BoardLogic;

// Playing the board from the keyboard. The cursor marks one cell. A shifted arrow plays its
// move through the game's one entry point, with the bookkeeping of the matching drag
// (sounds, move count, undo entry, the hint, completion, automatic hint), and the board
// shows it sliding into place. A held path and the yin-yang's exchange go through the
// mouse's own steps: the path follows a pointer, the exchange is the double click's spin.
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
    // the cursor travels with its tile. While a path is held the arrows move the path.
    void Arrow(int dr, int dc, bool shift);
    // Enter: on the yin-yang exchanges its row and column; on a tile the mouse could drag
    // as a path, takes that path; with a path held, lets it go.
    void Enter();
    // Escape: lets a held path go, as releasing the mouse would. False when none is held.
    bool Escape();
    // Plays the next move of the hint on show. False when no hint move is shown.
    bool FollowHint();
    // A key came: an exchange of the yin-yang's lines still running ends at once, so that
    // keys pressed quickly do what the same keys pressed slowly do.
    void Settle();
    // Whether a path is held by the keyboard.
    bool HoldingPath() const { return holding_; }
    // The pointer moved over the board: the mouse takes over.
    void Hide() { visible = false; }
    // The cell the cursor frame is drawn on: a held path carries it along.
    Cell Shown() const;

  private:
    bool Ready() const;
    // Shows the cursor; keeps it on the board after a change of size. False when the
    // board is not ready for keys (no cells yet, a win on show, the exchange running).
    bool Show();
    int X(int c) const;
    int Y(int r) const;
    // Presses at the cursor's cell as the mouse would after resting over it.
    void Press();
    void Release();

    BoardLogic& logic_;
    bool holding_ = false;
    // Where the pointer stands while a path is held, in pixels from the pressed cell.
    int heldX_ = 0;
    int heldY_ = 0;
};
