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
    Matrix Result() override;

    // The board with the rows (columns) of the start path shifted onto the current path.
    Matrix PathShiftResult() const;
    // The same move made by the zen rule of the hints: zen games use it, so that a
    // followed zen hint recognises the player's move.
    Matrix ZenResult() const;

  private:
    // Where line c (centred) of a row (column) drag is heading, in drawing units.
    double RowTarget(int c) const;
    double ColumnTarget(int c) const;

    std::vector<SmoothFollower> lineFollowers_;
};
