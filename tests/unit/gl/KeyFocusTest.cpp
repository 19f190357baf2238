#include "KeyFocus.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The game choices' shape: a row for each size (3, 5, 7) of four types and the series,
// and a fourth row of the four types' series, 62 pixels apart across and 41 down.
std::vector<LayoutRect> Choices()
{
    std::vector<LayoutRect> r;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < (row < 3 ? 5 : 4); ++column)
            r.push_back(LayoutRect{662 + 62 * column, 152 + 41 * row, 60, 38});
    return r;
}

} // namespace

TEST(KeyFocus, ArrowsGoToTheNearestEntryAheadAndStayAtTheEdge)
{
    const auto grid = Choices();
    // Index = row * 5 + column for the first three rows; the fourth starts at 15.
    struct Case {
        int from, dx, dy, to;
    } cases[] = {
        // Along a row to the series; there Right stays.
        {0, 1, 0, 1},
        {3, 1, 0, 4},
        {4, 1, 0, 4},
        {4, -1, 0, 3},
        // Down a column to the last row; there Down stays, at the top Up.
        {0, 0, 1, 5},
        {5, 0, 1, 10},
        {10, 0, 1, 15},
        {15, 0, 1, 15},
        {5, 0, -1, 0},
        {0, 0, -1, 0},
        // The series column has nothing straight below its last: the nearest ahead.
        {14, 0, 1, 18},
        // No pick yet: the first.
        {-1, 0, 1, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(key_focus::Step(grid, c.from, c.dx, c.dy), c.to)
            << "from " << c.from << " by (" << c.dx << ", " << c.dy << ")";
    EXPECT_EQ(key_focus::Step({}, -1, 1, 0), -1);
}

TEST(KeyFocus, ANearEntryAsideLosesToOneStraightAhead)
{
    // From the left one, Right: the far one in line beats the near one a row lower.
    const std::vector<LayoutRect> r = {{0, 0, 10, 10}, {20, 40, 10, 10}, {60, 0, 10, 10}};
    EXPECT_EQ(key_focus::Step(r, 0, 1, 0), 2);
    EXPECT_EQ(key_focus::Step(r, 0, 0, 1), 1);
}

TEST(KeyFocus, TabGoesRoundTheListBothWays)
{
    EXPECT_EQ(key_focus::Cycle(4, 3, 1), 0);
    EXPECT_EQ(key_focus::Cycle(4, 0, -1), 3);
    EXPECT_EQ(key_focus::Cycle(4, 1, 1), 2);
    EXPECT_EQ(key_focus::Cycle(4, -1, 1), 0);
    EXPECT_EQ(key_focus::Cycle(4, -1, -1), 3);
    EXPECT_EQ(key_focus::Cycle(0, -1, 1), -1);
}
