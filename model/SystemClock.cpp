/*
 * Now() uses steady time, so changing the system's date cannot make it jump; WallSeconds() follows
 * the calendar clock instead.
 */
#include "SystemClock.h"

#include <ctime>

SystemClock::SystemClock() : start_(std::chrono::steady_clock::now()) {}

Clock SystemClock::Now() const
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                 start_)
        .count();
}

std::int64_t SystemClock::WallSeconds() const
{
    return static_cast<std::int64_t>(std::time(nullptr));
}
