#pragma once

#include "MoveController.h"
#include "SmoothFollower.h"

#include <vector>

// Drags a whole path: every row (or column) of the pressed path slides by its own amount,
// so that the start path lands on the path under the pointer. It works from the facts of
// the drag and the board and paths at the press, and knows nothing of the canvas.
class FullPathMove : public MoveController {
  public:
    // zen: the game moves by the zen rule (its result is the zen move); now: the clock at
    // the press, which the lines' glides start from.
    FullPathMove(const DragFacts& facts, std::vector<std::vector<Cell>> paths, Matrix board,
                 bool zen, Clock now);

    double RowOffset(int row, int column) const override;
    double ColumnOffset(int row, int column) const override;
    bool Step(double dt) override;
    Move Result() const override;

    // The rows (columns) of the start path shifted onto the current path.
    Move PathShift() const;
    // The zen move from the pressed tile onto the current path: zen games use it; it is
    // the move the zen hints give, so a followed zen hint recognises it.
    Move ZenShift() const;
    // The board after each of them.
    Matrix PathShiftResult() const;
    Matrix ZenResult() const;

  private:
    // A cell in centred coordinates as a board position.
    Cell OnBoard(Cell centred) const;
    // Where line c (centred) of a row (column) drag is heading, in drawing units.
    double RowTarget(int c) const;
    double ColumnTarget(int c) const;

    Matrix board_;
    bool zen_ = false;
    std::vector<SmoothFollower> lineFollowers_;
};
