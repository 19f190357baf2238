/*
 * Collects the solvers' trace text in one string for the whole program, unless the log is off or
 * the calling thread is muted, and can copy it to standard error.
 */
#include "TraceLog.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace hint {

namespace {
// One flag per thread, so muting a worker leaves the others tracing.
thread_local bool muted = false;
} // namespace

void TraceLog::muteThisThread()
{
    muted = true;
}

bool TraceLog::enabled() const
{
    return enabled_ && !muted;
}

TraceLog::TraceLog()
{
    const char* env = std::getenv("DRAVO_HINT_TRACE");
    mirror_ = env != nullptr && std::strcmp(env, "1") == 0;
}

TraceLog& TraceLog::instance()
{
    static TraceLog log;
    return log;
}

void TraceLog::append(std::string_view text)
{
    if (!enabled())
        return;
    if (mirror_)
        std::fwrite(text.data(), 1, text.size(), stderr);
    if (text_.size() + text.size() > Limit)
        text_.erase(0, text_.size() / 2);
    text_.append(text);
}

} // namespace hint
