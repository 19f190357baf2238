#pragma once

#include "GameTypes.h"
#include "Matrix.h"
#include "Move.h"

#include <cstddef>
#include <vector>

// How a move made at once (from the keyboard or a followed hint) is shown: the board has
// its new tiles already, and the lines the move slid are drawn behind their new places by
// the cells still to go, gliding in with the glide of a path move's lines. A new slide
// along the same kind of line takes over what the running one has still to go, so quick
// keys keep the tiles moving; any other one finishes the running slide at once.
class MoveSlide {
  public:
    // The glide has come to rest (less than half a hundredth of a cell to go).
    static constexpr Clock Milliseconds = 700;
    // The share of the way still to go after `elapsed` milliseconds: 1 at the start, falling
    // smoothly (no jump in speed at the start) to 0 at Milliseconds.
    static double Remaining(Clock elapsed);

    // The move was just made on `before`, giving `after`, at `now`. A move that changed
    // nothing, or the yin-yang's exchange (shown by its own spin), starts no slide.
    void Start(const Matrix& before, const Matrix& after, const Move& move, Clock now,
               std::size_t undoDepth);
    // Advances to now; false once the slide has ended (or none runs).
    bool Step(Clock now);
    void Stop() { active_ = false; }
    bool Active() const { return active_; }
    // The board the slide shows and the undo depth it was made at: anything else on the
    // board (an undo, a new game, a drag) ends it.
    const Matrix& After() const { return after_; }
    std::size_t UndoDepth() const { return undoDepth_; }

    // Cells still to go, as the share of Remaining stands at the last step: row r towards
    // higher columns, column c towards higher rows, and the whole torus.
    double RowCells(int row) const;
    double ColumnCells(int column) const;
    double TorusRight() const { return active_ ? torusRight_ * remaining_ : 0.0; }
    double TorusDown() const { return active_ ? torusDown_ * remaining_ : 0.0; }

  private:
    enum class Along { Rows, Columns, Torus };

    bool active_ = false;
    Along along_ = Along::Rows;
    Clock start_ = 0;
    double remaining_ = 0.0;
    // Cells each line travels in the whole slide.
    std::vector<double> lines_;
    double torusRight_ = 0.0;
    double torusDown_ = 0.0;
    Matrix after_{1};
    std::size_t undoDepth_ = 0;
};
