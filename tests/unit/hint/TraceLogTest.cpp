/*
 * Overfills the shared trace log to check how it is trimmed, and that a disabled log ignores text.
 */
#include "TraceLog.h"

#include <gtest/gtest.h>

#include <string>

TEST(TraceLog, DropsTheOldestHalfInsteadOfGrowingWithoutBound)
{
    hint::TraceLog& log = hint::TraceLog::instance();
    log.clear();
    const std::string line(1000, 'x');
    // The last round starts at or below the limit, so its line takes the appended total past it.
    for (std::size_t i = 0; i * line.size() <= hint::TraceLog::Limit; ++i)
        log.append(line);
    log.append("last\n");
    EXPECT_LE(log.text().size(), hint::TraceLog::Limit);
    EXPECT_GT(log.text().size(), hint::TraceLog::Limit / 2 - line.size());
    EXPECT_TRUE(log.text().ends_with("xlast\n"));

    log.setEnabled(false);
    log.append("ignored");
    log.setEnabled(true);
    EXPECT_TRUE(log.text().ends_with("xlast\n"));
    log.clear();
}
