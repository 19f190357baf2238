#pragma once

#include "GameTypes.h"
#include "Matrix.h"
#include "Move.h"

#include <vector>

// What a drag controller needs to know of the drag, in board cells: the board's size, the
// yin-yang's and the pressed cell (row 0 at the top), and which way the drag goes once
// that is decided. The mouse and the keyboard fill it alike.
struct DragFacts {
    int n = 1;
    Cell yinYang;
    Cell pressed;
    bool alongRows = false;
    bool alongColumns = false;

    bool operator==(const DragFacts&) const = default;
    // Exactly one way: rows or columns.
    bool Decided() const { return alongRows != alongColumns; }
};

// A drag controller: moves several lines of the board at once while the pointer drags,
// and gives the move it makes on release. Cells are in centred coordinates (the
// yin-yang on the centre cell), as the game's paths are.
class MoveController {
  public:
    MoveController(const DragFacts& facts, std::vector<std::vector<Cell>> paths);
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

    // Follows the drag: the facts as they stand (the way it goes) and the board cell under
    // the pointer, whose path is the one the start path is carried onto.
    void Update(const DragFacts& facts, Cell under);

    const DragFacts& facts() const { return facts_; }
    Cell pressCell() const { return pressCell_; }
    int startPath() const { return startPath_; }
    int currentPath() const { return currentPath_; }

  protected:
    // Index of the first path containing the centred cell, -1 if none.
    int PathOf(Cell cell) const;
    // A board cell in centred coordinates.
    Cell Centred(Cell onBoard) const;

    DragFacts facts_;
    std::vector<std::vector<Cell>> paths_;
    // The pressed cell, centred.
    Cell pressCell_;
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
