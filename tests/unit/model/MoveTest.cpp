#include "Move.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

using Rows = std::vector<std::vector<int>>;

Matrix fromRows(const Rows& rows)
{
    Matrix m(static_cast<unsigned>(rows.size()));
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows.size(); ++c)
            m.at(static_cast<int>(r), static_cast<int>(c)) = rows[r][c];
    return m;
}

Rows toRows(const Matrix& m)
{
    const int n = static_cast<int>(m.size());
    Rows rows(static_cast<std::size_t>(n), std::vector<int>(static_cast<std::size_t>(n)));
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = m.at(r, c);
    return rows;
}

// Every tile told apart, the yin-yang in the centre.
const Rows kSmall{{1, 2, 3}, {4, 0, 5}, {6, 7, 8}};

// A zen position: each line through the yin-yang carries one code.
const Rows kZen{
    {3, 6, 1, 4, 5}, {4, 3, 1, 5, 6}, {2, 2, 0, 2, 2}, {6, 5, 1, 3, 4}, {5, 4, 1, 6, 3}};

} // namespace

TEST(Move, EveryKindMovesTheTilesItShould)
{
    struct Case {
        const char* what;
        Rows board;
        Move move;
        Rows expected;
    };
    const Case cases[] = {
        {"no move", kSmall, Move{}, kSmall},
        {"row right", kSmall, Move::Row(0, 1), {{3, 1, 2}, {4, 0, 5}, {6, 7, 8}}},
        {"row left", kSmall, Move::Row(0, -1), {{2, 3, 1}, {4, 0, 5}, {6, 7, 8}}},
        {"row more than a turn", kSmall, Move::Row(0, 4), {{3, 1, 2}, {4, 0, 5}, {6, 7, 8}}},
        {"row back more than a turn", kSmall, Move::Row(2, -4), {{1, 2, 3}, {4, 0, 5}, {7, 8, 6}}},
        {"row index wraps", kSmall, Move::Row(-1, 1), {{1, 2, 3}, {4, 0, 5}, {8, 6, 7}}},
        {"yin-yang's row", kSmall, Move::Row(1, 2), {{1, 2, 3}, {0, 5, 4}, {6, 7, 8}}},
        {"column down", kSmall, Move::Column(2, 1), {{1, 2, 8}, {4, 0, 3}, {6, 7, 5}}},
        {"column up", kSmall, Move::Column(0, -1), {{4, 2, 3}, {6, 0, 5}, {1, 7, 8}}},
        {"torus right", kSmall, Move::Torus(1, 0), {{3, 1, 2}, {5, 4, 0}, {8, 6, 7}}},
        {"torus up", kSmall, Move::Torus(0, -1), {{4, 0, 5}, {6, 7, 8}, {1, 2, 3}}},
        {"torus left and down", kSmall, Move::Torus(-1, 1), {{7, 8, 6}, {2, 3, 1}, {0, 5, 4}}},
        {"path along rows",
         kSmall,
         Move::Path(true, {1, 0, -1}),
         {{3, 1, 2}, {4, 0, 5}, {7, 8, 6}}},
        {"path along columns",
         kSmall,
         Move::Path(false, {0, 2, 0}),
         {{1, 0, 3}, {4, 7, 5}, {6, 2, 8}}},
        {"path missing lines stay", kSmall, Move::Path(true, {3}), kSmall},
        // The k-th tile left of the yin-yang trades with the k-th below it.
        {"exchange", kSmall, Move::Exchange(), {{1, 5, 3}, {7, 0, 2}, {6, 4, 8}}},
        // The yin-yang is on no path: carrying a tile onto it moves nothing.
        {"zen onto the yin-yang", kZen, Move::Zen({0, 2}, {2, 2}), kZen},
        // Code 3 goes where code 6 was in every row but the yin-yang's.
        {"zen along rows",
         kZen,
         Move::Zen({0, 0}, {0, 1}),
         {{5, 3, 6, 1, 4}, {1, 5, 6, 4, 3}, {2, 2, 0, 2, 2}, {3, 4, 6, 5, 1}, {4, 1, 6, 3, 5}}},
        // Code 3 goes where code 4 was in every column but the yin-yang's.
        {"zen along columns",
         kZen,
         Move::Zen({0, 0}, {1, 0}),
         {{5, 2, 1, 3, 6}, {3, 5, 1, 6, 2}, {4, 4, 0, 4, 4}, {2, 6, 1, 5, 3}, {6, 3, 1, 2, 5}}},
        {"zen onto itself", kZen, Move::Zen({1, 3}, {1, 3}), kZen},
    };
    for (const Case& c : cases) {
        Matrix board = fromRows(c.board);
        ApplyMove(board, c.move);
        EXPECT_EQ(toRows(board), c.expected) << c.what;
    }
}

// The zen rule reads its amounts relative to the yin-yang: the same move on the torus
// moved as a whole gives the same board, moved the same way.
TEST(Move, ZenMoveFollowsTheYinYang)
{
    for (const Move& move : {Move::Zen({0, 0}, {0, 1}), Move::Zen({0, 0}, {1, 0})}) {
        Matrix centred = fromRows(kZen);
        Matrix shifted = centred;
        ApplyMove(shifted, Move::Torus(3, 1));
        ApplyMove(centred, move);
        Move moved = move;
        for (Cell* cell : {&moved.from, &moved.to})
            *cell = Cell{WrapIndex(cell->row + 1, 5), WrapIndex(cell->col + 3, 5)};
        ApplyMove(shifted, moved);
        ApplyMove(centred, Move::Torus(3, 1));
        EXPECT_EQ(toRows(shifted), toRows(centred));
    }
}

namespace {

unsigned TestSeed()
{
    // A failing run prints its seed; DRAVO_TEST_SEED replays it.
    if (const char* text = std::getenv("DRAVO_TEST_SEED"))
        return static_cast<unsigned>(std::strtoul(text, nullptr, 10));
    return 20261216u;
}

// A dealt-looking board: one yin-yang, n - 1 tiles of each code 1 ... n + 1, scattered.
Matrix RandomBoard(unsigned n, std::mt19937& rng)
{
    std::vector<int> tiles{0};
    for (unsigned code = 1; code <= n + 1; ++code)
        tiles.insert(tiles.end(), n - 1, static_cast<int>(code));
    std::shuffle(tiles.begin(), tiles.end(), rng);
    Matrix m(n);
    for (unsigned i = 0; i < n * n; ++i)
        m.at(static_cast<int>(i / n), static_cast<int>(i % n)) = tiles[i];
    return m;
}

// A zen position: the lines through the yin-yang each carry one code, the torus moved.
Matrix RandomZenBoard(unsigned n, std::mt19937& rng)
{
    const int side = static_cast<int>(n);
    const int c = side / 2;
    std::vector<int> codes(n + 1);
    for (unsigned k = 0; k <= n; ++k)
        codes[k] = static_cast<int>(k + 1);
    std::shuffle(codes.begin(), codes.end(), rng);
    Matrix m(n);
    // Line k through the centre steps k columns per row; the last line is the centre row.
    for (int r = 0; r < side; ++r)
        for (int k = 0; k < side; ++k)
            m.at(r, c + k * (r - c)) = codes[static_cast<std::size_t>(k)];
    for (int col = 0; col < side; ++col)
        m.at(c, col) = codes[n];
    m.at(c, c) = 0;
    const int right = static_cast<int>(rng() % n);
    const int down = static_cast<int>(rng() % n);
    ApplyMove(m, Move::Torus(right, down));
    return m;
}

// Every line through the yin-yang carries one code.
bool IsZenPosition(const Matrix& board)
{
    const int n = static_cast<int>(board.size());
    int r0 = 0;
    int c0 = 0;
    board.findZero(r0, c0);
    for (int k = 0; k <= n; ++k)
        for (int t = 2; t < n; ++t) {
            // Line k < n steps k columns per row; line n is the yin-yang's row.
            const Cell first = k < n ? Cell{r0 + 1, c0 + k} : Cell{r0, c0 + 1};
            const Cell cell = k < n ? Cell{r0 + t, c0 + k * t} : Cell{r0, c0 + t};
            if (board.at(cell.row, cell.col) != board.at(first.row, first.col))
                return false;
        }
    return true;
}

Move RandomMove(const Matrix& board, std::mt19937& rng)
{
    const int n = static_cast<int>(board.size());
    auto amount = [&] { return static_cast<int>(rng() % (4 * n + 1)) - 2 * n; };
    auto index = [&] { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    switch (rng() % 5) {
    case 0:
        return Move::Row(index(), amount());
    case 1:
        return Move::Column(index(), amount());
    case 2:
        return Move::Torus(amount(), amount());
    case 3: {
        std::vector<int> amounts(static_cast<std::size_t>(n));
        for (int& a : amounts)
            a = amount();
        return Move::Path(rng() % 2 == 0, amounts);
    }
    default:
        return Move::Exchange();
    }
}

} // namespace

TEST(Move, AMoveAndItsInverseGiveTheBoardBack)
{
    const unsigned seed = TestSeed();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    for (int round = 0; round < 600; ++round) {
        const unsigned n = 3u + 2u * static_cast<unsigned>(rng() % 3);
        const bool zen = round % 3 == 0;
        const Matrix before = zen ? RandomZenBoard(n, rng) : RandomBoard(n, rng);
        Move move;
        if (zen) {
            // From any tile but the yin-yang onto another of its row or column.
            const int side = static_cast<int>(n);
            Cell from;
            Cell to;
            do {
                from = Cell{static_cast<int>(rng() % n), static_cast<int>(rng() % n)};
                const int step = 1 + static_cast<int>(rng() % (n - 1));
                to = rng() % 2 == 0 ? Cell{from.row, WrapIndex(from.col + step, side)}
                                    : Cell{WrapIndex(from.row + step, side), from.col};
            } while (before.at(from.row, from.col) == 0 || before.at(to.row, to.col) == 0);
            move = Move::Zen(from, to);
        } else {
            move = RandomMove(before, rng);
        }
        Matrix board = before;
        ApplyMove(board, move);
        ApplyMove(board, Inverse(before, move));
        ASSERT_EQ(toRows(board), toRows(before)) << "round " << round;
        if (zen) {
            ASSERT_TRUE(IsZenPosition(before)) << "round " << round;
            // Whole lines' codes trade places: a zen position stays one.
            ApplyMove(board, move);
            ASSERT_TRUE(IsZenPosition(board)) << "round " << round;
        }
    }
}
