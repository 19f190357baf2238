/*
 * Writes timed marks to a log that is opened at the first call and shared between threads under
 * one mutex. MarkOnce filters out names already seen and passes the rest to Mark.
 */
#include "StartupLog.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <mutex>
#include <set>

namespace startup_log {
namespace {

double NowMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

struct Log {
    Log()
    {
        const char* path = std::getenv("DRAVO_STARTUP_LOG");
        if (path != nullptr && *path != '\0')
            file = std::fopen(path, "a");
        if (const char* t0 = std::getenv("DRAVO_STARTUP_T0"))
            origin = std::strtod(t0, nullptr) / 1e6;
    }
    std::FILE* file = nullptr;
    // Negative means not set: the first mark then becomes the origin and reads 0.0.
    double origin = -1;
    std::mutex lock; // helper threads mark too
    std::set<const char*> once;
};

Log& TheLog()
{
    static Log log;
    return log;
}

} // namespace

void Mark(const char* what)
{
    Log& log = TheLog();
    if (log.file == nullptr)
        return;
    // Read before taking the lock, so that waiting for another thread does not count in the time.
    const double now = NowMs();
    std::lock_guard<std::mutex> hold(log.lock);
    if (log.origin < 0)
        log.origin = now;
    std::fprintf(log.file, "%.1f %s\n", now - log.origin, what);
    std::fflush(log.file);
}

void MarkOnce(const char* what)
{
    Log& log = TheLog();
    if (log.file == nullptr)
        return;
    {
        // This block must end before Mark runs: Mark takes the same non-recursive mutex and would
        // deadlock.
        std::lock_guard<std::mutex> hold(log.lock);
        if (!log.once.insert(what).second)
            return;
    }
    Mark(what);
}

} // namespace startup_log
