/*
 * Checks Matrix on small boards whose values are known in advance: wrapping indices, turning
 * lines, comparing, finding the 0 tile, the goal pattern and the text form. Each test builds its
 * own matrices, so none depends on another.
 */
#include "Matrix.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// The rows must form a square: their number also serves as the column count, so a shorter row
// would be read past its end.
Matrix fromRows(const std::vector<std::vector<int>>& rows)
{
    Matrix m(static_cast<unsigned>(rows.size()));
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < rows.size(); ++c)
            m.at(static_cast<int>(r), static_cast<int>(c)) = rows[r][c];
    return m;
}

// Each value tells where its tile began, 24 being row 2, column 4. This holds up to n = 10.
Matrix numbered(unsigned n)
{
    Matrix m(n);
    for (int r = 0; r < static_cast<int>(n); ++r)
        for (int c = 0; c < static_cast<int>(n); ++c)
            m.at(r, c) = r * 10 + c;
    return m;
}

} // namespace

TEST(Matrix, IndicesWrapAroundBothWays)
{
    Matrix m = numbered(5);
    EXPECT_EQ(m.at(-1, -1), 44);
    EXPECT_EQ(m.at(5, 0), 0);
    EXPECT_EQ(m.at(7, -6), 24);
    EXPECT_EQ(m.at(-11, 3), 43);
}

// Positive amounts move tiles right and wrap, so 7 on five columns acts as 2. Negative ones move
// them left, but -6 and -100, beyond a whole turn, leave the row as it is.
TEST(Matrix, RotateRowAmountsFollowTheStepRules)
{
    struct Case {
        int amount;
        std::vector<int> row;
    };
    // Row 0 of the numbered matrix is 0 1 2 3 4.
    const Case cases[] = {
        {0, {0, 1, 2, 3, 4}},  {5, {0, 1, 2, 3, 4}},    {-5, {0, 1, 2, 3, 4}},
        {-6, {0, 1, 2, 3, 4}}, {-100, {0, 1, 2, 3, 4}}, {1, {4, 0, 1, 2, 3}},
        {-1, {1, 2, 3, 4, 0}}, {4, {1, 2, 3, 4, 0}},    {7, {3, 4, 0, 1, 2}},
    };
    for (const Case& c : cases) {
        Matrix m = numbered(5);
        m.rotateRow(c.amount, 0);
        for (int col = 0; col < 5; ++col)
            EXPECT_EQ(m.at(0, col), c.row[col]) << "amount " << c.amount << " column " << col;
        for (int col = 0; col < 5; ++col)
            EXPECT_EQ(m.at(1, col), 10 + col) << "other rows stay";
    }
}

TEST(Matrix, RotateColumnMovesTowardsHigherRows)
{
    Matrix m = numbered(3);
    m.rotateColumn(1, 2);
    EXPECT_EQ(m.at(0, 2), 22);
    EXPECT_EQ(m.at(1, 2), 2);
    EXPECT_EQ(m.at(2, 2), 12);
    Matrix back = m;
    back.rotateColumn(-1, 2);
    EXPECT_TRUE(back.equals(numbered(3)));
    // Row 2 is now 20 21 12. Turning all columns by one brings it to the top, and turning all rows
    // by two puts its 21 in column 0.
    m.rotateAllColumns(1);
    m.rotateAllRows(2);
    EXPECT_EQ(m.at(0, 0), 21);
}

TEST(Matrix, EqualsComparesSizeFirst)
{
    Matrix big = numbered(5);
    Matrix corner(3);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            corner.at(r, c) = big.at(r, c);
    EXPECT_FALSE(big.equals(corner));
    EXPECT_FALSE(corner.equals(big));
    Matrix copy = big;
    EXPECT_TRUE(copy.equals(big));
    copy.at(4, 4) = -1;
    EXPECT_FALSE(copy.equals(big));
}

TEST(Matrix, FindZeroAndHubFrame)
{
    // Of the two zeros, the one at (1, 2) is found before (2, 0): rows are searched from the top.
    Matrix m = fromRows({{1, 1, 1}, {1, 1, 0}, {0, 1, 1}});
    int r = -7, c = -7;
    m.findZero(r, c);
    EXPECT_EQ(r, 1);
    EXPECT_EQ(c, 2);
    int hr = 1, hc = 2;
    // The zero's own cell maps to the centre, (1, 1) on this board.
    m.toHubFrame(hr, hc);
    EXPECT_EQ(hr, 1);
    EXPECT_EQ(hc, 1);

    Matrix none = fromRows({{1, 2}, {3, 4}});
    r = -7;
    c = 9;
    none.findZero(r, c);
    EXPECT_EQ(r, -7);
    EXPECT_EQ(c, 9);
}

TEST(Matrix, GoalPatternOfFiveAndThree)
{
    Matrix five(5);
    five.fillGoalPattern();
    EXPECT_TRUE(five.equals(fromRows(
        {{1, 3, 0, 2, 4}, {2, 1, 0, 4, 3}, {5, 5, 0, 5, 5}, {3, 4, 0, 1, 2}, {4, 2, 0, 3, 1}})));
    Matrix three(3);
    three.fillGoalPattern();
    EXPECT_TRUE(three.equals(fromRows({{1, 0, 2}, {3, 0, 3}, {2, 0, 1}})));
}

TEST(Matrix, TextFormWritesLastRowFirstAndReadsBack)
{
    Matrix three(3);
    three.fillGoalPattern();
    std::ostringstream out;
    three.writeText(out);
    EXPECT_EQ(out.str(), "2 0 1 \n3 0 3 \n1 0 2 \n");

    // writeText leaves the size out but readText expects it first. The 7 x 7 target takes on the
    // size it reads.
    std::istringstream in("3\n" + out.str());
    Matrix read(7);
    read.readText(in);
    EXPECT_TRUE(read.equals(three));

    std::istringstream bad("x");
    read.readText(bad);
    EXPECT_EQ(read.size(), 0u);
}
