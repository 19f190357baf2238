#pragma once

#include "GameTypes.h"
#include "Matrix.h"

#include <vector>

// What a move does to the board.
enum class MoveKind : int {
    None,
    RowShift,        // one row slides along itself
    ColumnShift,     // one column slides along itself
    WholeTorus,      // the whole board slides; not counted as a move
    PathMove,        // several rows (or columns) slide, each by its own amount
    YinYangExchange, // the yin-yang's row and column trade tiles
    ZenMove,         // the zen rule: every line but the yin-yang's slides
};

// One move of the player or of a hint, as a value. Indices and cells are board
// positions; amounts count cells towards higher indices and may be negative or larger
// than the board: they wrap around the torus.
struct Move {
    MoveKind kind = MoveKind::None;
    // Row shift: the row; column shift: the column.
    int index = 0;
    // Row and column shift: the distance. Whole torus: the distance every row slides
    // (to higher columns).
    int amount = 0;
    // Whole torus: the distance every column slides (to higher rows).
    int amountDown = 0;
    // Path move: whether rows (true) or columns slide, and the amount of each line,
    // indexed by row (column); missing lines stay.
    bool alongRows = true;
    std::vector<int> lineAmounts;
    // Zen move: the tile code on `from` is carried onto the code on `to` in every row
    // (the two share a row) or every column (they share a column) except the
    // yin-yang's own.
    Cell from;
    Cell to;

    bool operator==(const Move&) const = default;

    static Move Row(int row, int amount);
    static Move Column(int column, int amount);
    static Move Torus(int right, int down);
    static Move Path(bool alongRows, std::vector<int> amounts);
    static Move Exchange();
    static Move Zen(Cell from, Cell to);
};

// Applies the move to the board.
void ApplyMove(Matrix& board, const Move& move);

// Whether the move slides the yin-yang's own row or column on this board, as a drag
// along that line would (the whole torus and the exchange are moves of their own).
bool SlidesYinYangLine(const Matrix& board, const Move& move);

// The move whose row or column amounts the zen rule reads from this board, as a path
// move: a zen move depends on where the codes stand, a path move does not.
Move Resolve(const Matrix& board, const Move& move);

// The move that takes the board after `move` back to `board` (the board it was played
// on).
Move Inverse(const Matrix& board, const Move& move);
