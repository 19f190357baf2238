#pragma once

#include "Matrix.h"
#include "Move.h"

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

// The shortest-way planner: the fewest moves it can find from a position to a solved
// board, counted as the game counts them (a row, column or path move is one move; the
// yin-yang exchange and the whole torus are free), under the rules of the game type.
namespace hint::shortest {

// The largest side the search handles; bigger boards keep the plan they are given.
inline constexpr int MaxSide = 7;

// A lower bound on the row, column and path moves a (normalised) board needs, the
// exchange left out: for every direction of the N+1 directions of lines, solved, the
// line through the yin-yang holds it and N-1 tiles of one code and every other line one
// tile of each remaining code. A shift changes every line across it by one tile, a path
// move carries lines onto lines and the whole torus permutes them, so no direction can
// lose more than one tile of what it lacks per move. 0 on solved boards. (The exchange
// swaps a whole row with a whole column, so the planner cannot lean on this bound.)
int LineBound(const Matrix& normalised);

// Whether every line through the yin-yang carries one code (a won non-zen game).
bool Solved(const Matrix& board);
// Whether the zen goal is reached: every line through the yin-yang carries its own code.
bool ZenSolved(const Matrix& board);

// Moves that count, as the game counts them.
int CountedMoves(const std::vector<Move>& moves);

// Exact distances of every position within a few moves of a solved board, up to torus
// shifts and renaming the codes: one breadth-first search from a single solved board.
// One table per side and rule set (FIXED keeps its yin-yang lines), built on first use
// by the thread that asks, shared by everyone after.
class NearGoalTable {
  public:
    // A stop raised while the table is built abandons it (it is built again on the next
    // call) and gives none: a plan cancelled, or a program ending, does not wait for it,
    // nor for a build that another caller, not stopped, has under way.
    static std::shared_ptr<const NearGoalTable> For(int n, bool fixedRules,
                                                    const std::atomic<bool>* stop = nullptr);
    // The depth it covers for that side (0 for sides without a table).
    static int DepthFor(int n);
    // Built tables are kept in this folder (the player's cache) and read back by later
    // runs instead of being built again: seconds of processor time at every start. Empty
    // (the default) keeps none. A kept file is used only when it is whole and was made by
    // this code; otherwise the table is built and the file written anew.
    static void KeepIn(std::filesystem::path folder);

    // The bytes of the sieve that rules out, for most positions beyond the table, one
    // more move (0: none).
    static std::size_t SieveBytesFor(int n);

    // The exact distance of the normalised board, or -1 when it is more than depth().
    int distance(const Matrix& normalised) const;
    // A lower bound on the distance (with the exchange free): exact within depth(), else
    // depth() + 1, or depth() + 2 where the sieve shows the board is not one move beyond.
    int lowerBound(const Matrix& normalised) const;
    // The share of the sieve's bits set (the chance a board beyond passes it is about
    // this to the sixth).
    double sieveFill() const;
    int depth() const { return depth_; }
    std::size_t positions() const { return count_; }
    std::size_t bytes() const;
    double buildSeconds() const { return buildSeconds_; }

    // Whether it was read back from the folder of kept tables rather than built.
    bool readBack() const { return readBack_; }

    struct Impl;
    NearGoalTable(int n, bool fixedRules, const std::atomic<bool>* stop = nullptr);
    // A table read back from its kept file.
    NearGoalTable(std::unique_ptr<Impl> kept, int depth, double readSeconds);
    // The build was stopped: the table holds only part of what it should.
    bool abandoned() const { return abandoned_; }
    ~NearGoalTable();
    const Impl& impl() const { return *impl_; }

  private:
    std::unique_ptr<Impl> impl_;
    int depth_ = 0;
    std::size_t count_ = 0;
    double buildSeconds_ = 0;
    bool abandoned_ = false;
    bool readBack_ = false;
};

struct Plan {
    // From the board given, in board coordinates, ready for ApplyMove.
    std::vector<Move> moves;
    int length = 0; // counted moves
    bool proven = false;
    int lowerBound = 0;
    bool improved = false; // the search found a shorter way than the plan it was given
};

// The processor time the calling thread has used. The planning budget counts it, so a
// plan (and the par it gives) is as good on a busy machine as on a quiet one, only later.
std::chrono::nanoseconds ThreadCpuTime();

struct Limits {
    // Processor time of the planning thread, not wall-clock time.
    std::chrono::steady_clock::duration budget = std::chrono::seconds(1);
    const std::atomic<bool>* stop = nullptr;
};

// The fewest moves found within the limits, starting from `known` (a solution of the
// board, or empty when none is known: then the path-by-path hints' way is taken).
Plan PlanShortest(const Matrix& board, int gameType, std::vector<Move> known, const Limits& limits);

// The way the path-by-path hints would go, hint after hint, as moves on the board.
std::vector<Move> PathByPathPlan(const Matrix& board, const Matrix& goal, int gameType);

// The reversed scramble: the moves that undo `scramble` (applied to a goal board),
// without those that change nothing.
std::vector<Move> Reversed(const std::vector<Move>& scramble, int n);

} // namespace hint::shortest
