#pragma once

#include "MoveController.h"
#include "SmoothFollower.h"

#include <vector>

// Drags a whole path: every row (or column) of the pressed path slides by its own amount,
// so that the start path lands on the path under the pointer.
class FullPathMove : public MoveController {
  public:
    FullPathMove(int x, int y, BoardLogic& canvas);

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

    std::vector<SmoothFollower> lineFollowers_;
};
