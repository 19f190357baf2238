/*
 * Appends a timed line for each paint to a log file that is opened at the first call and then kept
 * open.
 */
#include "PaintLog.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace paint_log {
namespace {

std::FILE* OpenLog()
{
    const char* path = std::getenv("DRAVO_PAINT_LOG");
    if (path == nullptr || *path == '\0')
        return nullptr;
    return std::fopen(path, "a");
}

} // namespace

void Note(const char* canvas)
{
    // Initialised once, so a failed open is not tried again.
    static std::FILE* const file = OpenLog();
    if (file == nullptr)
        return;
    static const auto start = std::chrono::steady_clock::now();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now() - start)
                        .count();
    std::fprintf(file, "%lld %s\n", static_cast<long long>(ms), canvas);
    // Flushed per line so that a reader outside sees each paint at once.
    std::fflush(file);
}

} // namespace paint_log
