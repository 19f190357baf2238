#pragma once

#include "GameTypes.h"
#include "HintMove.h"
#include "Matrix.h"
#include "Move.h"
#include "PathModel.h"

#include <deque>
#include <vector>

namespace hint {

using MoveQueue = std::deque<HintMove>;

inline constexpr Cell UnsetCell{-1, -1};

// What a hint plans from: the game's position when the hint was asked for.
struct Position {
    Matrix board;
    Matrix goal;
    // Path k complete, by the game's last completion check.
    std::vector<bool> pathComplete;
};

// What a player move did to the plan of a hint.
enum class Followed {
    MovesLeft, // the board is what the plan expected and moves remain
    Finished,  // it was the last move of the plan
    Aborted,   // the board is not what the plan expected: the plan is dropped
};

// The base of every hint. A hint copies the position at construction, plans its moves at
// once and hands them out one at a time; after each player move it checks that the real
// board is what it expected. It has no side effects: its owner plays the sounds and
// switches the screen.
class Hint {
  public:
    explicit Hint(const Position& position);
    virtual ~Hint() = default;
    Hint(const Hint&) = delete;
    Hint& operator=(const Hint&) = delete;

    virtual MoveQueue computeMoves() = 0;
    virtual bool isRealHint() const { return true; }
    // After a player move that changed the board (now `board`, of game type gameType):
    // hands out the front move and checks the board against it. A hint whose queue was
    // already empty reports Finished and leaves removing itself to its owner
    // (HintSlot::advanceHint).
    virtual Followed advance(const Matrix& board, int gameType);

    const Matrix& board() const { return board_; }
    const Matrix& goal() const { return goal_; }
    const MoveQueue& moves() const { return moves_; }
    // The front move, or the all-zero record when there is none.
    HintMove frontMove() const { return moves_.empty() ? HintMove{} : moves_.front(); }
    int movesConsumed() const { return movesConsumed_; }
    int batchSize() const { return batchSize_; }
    int pathIndex() const { return pathIndex_; }
    int sign() const { return sign_; }
    Cell pivotCell() const { return pivotCell_; }
    Cell sourceMark() const { return sourceMark_; }
    Cell freeMark() const { return freeMark_; }
    Cell targetMark() const { return targetMark_; }
    Cell cornerMark() const { return cornerMark_; }
    // The paths of the goal, path k holding the cells of code k+1.
    const std::vector<CellList>& paths() const { return paths_; }

  protected:
    // Path k complete, by the flags of the game's last completion check.
    bool pathDone(int k) const;
    int size() const { return n_; }
    int centre() const { return n_ / 2; }
    int pathCount() const { return n_ + 1; }
    // Fills the queue from computeMoves().
    void plan() { moves_ = computeMoves(); }
    // Each move as from-cell, separator, to-cell and a newline.
    void traceMoves(const char* prefix, const char* separator) const;
    // "\n\nNext Move : \n  " and the front move, when there is one.
    void traceNextMove() const;

    int n_;
    Matrix board_;
    Matrix goal_;
    std::vector<CellList> paths_;
    std::vector<bool> pathComplete_;
    MoveQueue moves_;
    int movesConsumed_ = 0;
    int batchSize_ = 0;
    int pathIndex_ = 0;
    int sign_ = 0;
    Cell pivotCell_ = UnsetCell;
    Cell sourceMark_ = UnsetCell;
    Cell freeMark_ = UnsetCell;
    Cell targetMark_ = UnsetCell;
    Cell cornerMark_ = UnsetCell;
};

bool isSet(Cell cell);
std::string moveText(const HintMove& m, const char* separator);

// The path move of a KindPath record on a board of size n whose yin-yang is on the centre
// cell.
Move pathMove(const HintMove& m, int n);
// The move m stands for on a board whose yin-yang is on the centre cell (cells as the
// hints give them); a path move needs the side n.
Move centredMove(const HintMove& m, int gameType, int n = 0);
// The move m stands for on this board, whose yin-yang may be anywhere.
Move boardMove(const HintMove& m, const Matrix& board, int gameType);

} // namespace hint
