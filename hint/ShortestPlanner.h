#pragma once

#include "Matrix.h"
#include "Move.h"
#include "Shortest.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace hint {

// Plans the shortest way on a worker thread, so that the game never waits for it. Each
// start() (a new deal, or the board after a player's move) cancels the plan in progress
// and plans from the new position; the caller polls result(). The worker owns copies of
// everything it reads.
class ShortestPlanner {
  public:
    struct Result {
        bool ready = false; // the plan below belongs to the last start()
        Matrix board{1};    // the board it was asked for
        shortest::Plan plan;
        unsigned long generation = 0;
    };

    // The budget is processor time of the worker (see Limits).
    explicit ShortestPlanner(std::chrono::steady_clock::duration budget = std::chrono::seconds(1));
    ~ShortestPlanner();
    ShortestPlanner(const ShortestPlanner&) = delete;
    ShortestPlanner& operator=(const ShortestPlanner&) = delete;

    // Plans for the board, starting from a known solution (may be empty). Returns at once.
    void start(const Matrix& board, int gameType, std::vector<Move> known);
    // Stops the plan in progress; result() stays not ready until the next start().
    void cancel();
    Result result() const;
    // Whether a worker is still planning.
    bool busy() const;
    // Waits until the last start() has a result; for tools and tests.
    Result wait() const;
    // Called on the worker's thread when a plan is ready (for the runs started after it
    // is set): the owner wakes its own thread to take the result.
    void setOnReady(std::function<void()> onReady) { onReady_ = std::move(onReady); }

  private:
    struct Run {
        std::atomic<bool> stop{false};
        std::atomic<bool> done{false};
        std::thread thread;
    };
    void reap(bool all);

    std::chrono::steady_clock::duration budget_;
    mutable std::mutex mutex_;
    Result result_;
    unsigned long generation_ = 0;
    std::vector<std::unique_ptr<Run>> runs_; // the current one last
    std::function<void()> onReady_;
};

} // namespace hint
