#pragma once

#include "GameTypes.h"
#include "HintMove.h"
#include "Matrix.h"
#include "PathModel.h"

#include <deque>
#include <vector>

class Game;

namespace hint {

using MoveQueue = std::deque<HintMove>;

inline constexpr Cell UnsetCell{-1, -1};

// The base of every hint. A hint copies the board at construction, plans its moves at
// once and hands them out one at a time; after each player move it checks that the real
// board is what it expected. The game must outlive the hint.
class Hint {
  public:
    explicit Hint(Game& game);
    // Destroying any hint puts the screen back into game mode.
    virtual ~Hint();
    Hint(const Hint&) = delete;
    Hint& operator=(const Hint&) = delete;

    virtual MoveQueue computeMoves() = 0;
    virtual bool isRealHint() const { return true; }
    // After a player move that changed the board: hands out the front move, checks the
    // board against it and returns whether moves remain. A hint whose queue was already
    // empty returns false and leaves removing itself to its owner (HintSlot::advanceHint).
    virtual bool advance();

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
    void playStartSound();
    // Fills the queue from computeMoves().
    void plan() { moves_ = computeMoves(); }
    // Each move as from-cell, separator, to-cell and a newline.
    void traceMoves(const char* prefix, const char* separator) const;
    // "\n\nNext Move : \n  " and the front move, when there is one.
    void traceNextMove() const;

    Game& game_;
    int n_;
    Matrix board_;
    Matrix goal_;
    std::vector<CellList> paths_;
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

} // namespace hint
