/*
 * Runs each search on a thread of its own and hands the plan over through result_, which mutex_
 * guards together with generation_. start() and cancel() raise the stop flag of every run and bump
 * the generation, so a late worker finds its number stale and leaves result_ alone. A run stays in
 * runs_ until its thread is joined, by a later start() once it is done or by the destructor.
 */
#include "ShortestPlanner.h"

#include "TraceLog.h"

#include <utility>

namespace hint {

ShortestPlanner::ShortestPlanner(std::chrono::steady_clock::duration budget) : budget_(budget) {}

ShortestPlanner::~ShortestPlanner()
{
    cancel();
    // Joins unfinished workers too, because they still use this object and their Run.
    reap(true);
}

void ShortestPlanner::start(const Matrix& board, int gameType, std::vector<Move> known)
{
    cancel();
    reap(false);
    auto run = std::make_unique<Run>();
    // The worker keeps this raw pointer. The Run lives on the heap, so it stays put when runs_
    // grows, and reap() frees it only after the join.
    Run* r = run.get();
    unsigned long generation = 0;
    {
        std::lock_guard lock(mutex_);
        generation = ++generation_;
        result_ = Result{};
        result_.board = board;
        result_.generation = generation;
    }
    const auto budget = budget_;
    r->thread = std::thread([this, r, board, gameType, known = std::move(known), generation, budget,
                             onReady = onReady_]() mutable {
        TraceLog::muteThisThread();
        shortest::Limits limits;
        limits.budget = budget;
        limits.stop = &r->stop;
        shortest::Plan plan = shortest::PlanShortest(board, gameType, std::move(known), limits);
        bool taken = false;
        {
            std::lock_guard lock(mutex_);
            // A plan for a board the game has left behind is dropped.
            if (!r->stop.load() && generation == generation_) {
                result_.plan = std::move(plan);
                result_.ready = true;
                taken = true;
            }
        }
        r->done = true;
        // mutex_ is released by now, so the callback can call result() without a deadlock.
        if (taken && onReady)
            onReady();
    });
    runs_.push_back(std::move(run));
}

void ShortestPlanner::cancel()
{
    for (auto& run : runs_)
        run->stop = true;
    std::lock_guard lock(mutex_);
    ++generation_;
    result_.ready = false;
}

void ShortestPlanner::reap(bool all)
{
    // Finished workers are joined at once; a worker still building a table finishes in
    // the background and is joined later, so the caller never waits for it.
    std::erase_if(runs_, [all](std::unique_ptr<Run>& run) {
        if (!all && !run->done.load())
            return false;
        if (run->thread.joinable())
            run->thread.join();
        return true;
    });
}

ShortestPlanner::Result ShortestPlanner::result() const
{
    std::lock_guard lock(mutex_);
    return result_;
}

bool ShortestPlanner::busy() const
{
    for (const auto& run : runs_)
        if (!run->done.load())
            return true;
    return false;
}

ShortestPlanner::Result ShortestPlanner::wait() const
{
    for (;;) {
        Result r = result();
        if (r.ready || !busy())
            return r;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

} // namespace hint
