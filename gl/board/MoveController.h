#pragma once

#include "GameTypes.h"
#include "Matrix.h"
#include "Move.h"

#include <vector>

class BoardLogic;

// A drag controller: moves several lines of the board at once while the pointer drags,
// and gives the move it makes on release. Cells are in centred coordinates (the
// yin-yang on the centre cell).
class MoveController {
  public:
    // The press position (x, y) in canvas pixels.
    MoveController(int x, int y, BoardLogic& canvas);
    virtual ~MoveController() = default;
    MoveController(const MoveController&) = delete;
    MoveController& operator=(const MoveController&) = delete;

    // Drawing-unit offset of row (column) r (c) while the pointer drags, as it stands.
    virtual double RowOffset(int row, int column) const = 0;
    virtual double ColumnOffset(int row, int column) const = 0;
    // Moves the lines towards where the pointer wants them over dt seconds; true while
    // they still move.
    virtual bool Step(double /*dt*/) { return false; }
    // The move made on release.
    virtual Move Result() const = 0;

    // Follows the pointer (canvas pixels): finds the path under it.
    void Update(int y, int x);

    Cell pressCell() const { return pressCell_; }
    int startPath() const { return startPath_; }
    int currentPath() const { return currentPath_; }

  protected:
    // Index of the first path containing the centred cell, -1 if none.
    int PathOf(Cell cell) const;

    BoardLogic& canvas_;
    Cell pressCell_;
    int cellHeight_ = 1;
    int cellWidth_ = 1;
    int width_ = 1;
    int height_ = 1;
    int startPath_ = -1;
    int currentPath_ = -1;
    int n_ = 1;
    double s_ = 2.0;
    int rowShift_ = 0;
    int columnShift_ = 0;
    // The paths as taken at the press; sorted by column once a column drag is decided.
    std::vector<std::vector<Cell>> columnPaths_;
    bool prepared_ = false;
};
