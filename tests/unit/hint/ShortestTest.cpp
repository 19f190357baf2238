#include "Shortest.h"
#include "GameTypes.h"
#include "GoalBoard.h"
#include "Matrix.h"
#include "Move.h"
#include "PathModel.h"
#include "ShortestPlanner.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <numeric>
#include <random>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace {

using namespace hint::shortest;

std::string keyOf(const Matrix& m)
{
    std::string s;
    const int n = static_cast<int>(m.size());
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            s.push_back(static_cast<char>('0' + m.at(r, c)));
    return s;
}

// The board with its codes renamed in the order they first occur: every solved board
// has the same one, and the rules do not care about the names.
std::string renamedKeyOf(const Matrix& m)
{
    std::string s = keyOf(m);
    char names[16] = {};
    char next = '1';
    for (char& ch : s)
        if (ch != '0') {
            char& name = names[ch - '0'];
            if (name == 0)
                name = next++;
            ch = name;
        }
    return s;
}

// The moves a player can make on a normalised board, built from the game's own move
// values (not from the planner's): shifts, and path moves where a path holds one code.
std::vector<Move> playerMoves(const Matrix& b, bool fixedRules)
{
    const int n = static_cast<int>(b.size());
    const int c = n / 2;
    std::vector<Move> moves;
    for (int line = 0; line < n; ++line) {
        if (fixedRules && line == c)
            continue;
        for (int a = 1; a < n; ++a) {
            moves.push_back(Move::Row(line, a));
            moves.push_back(Move::Column(line, a));
        }
    }
    const auto paths = hint::pathsOf(MakeGoalBoard(static_cast<unsigned>(n)));
    auto byColumn = paths;
    for (auto& p : byColumn)
        std::stable_sort(p.begin(), p.end(), [](Cell x, Cell y) { return x.col < y.col; });
    for (int p = 0; p <= n; ++p) {
        const auto& cells = paths[static_cast<std::size_t>(p)];
        const int code = b.at(cells.front().row, cells.front().col);
        if (!std::all_of(cells.begin(), cells.end(),
                         [&](Cell x) { return b.at(x.row, x.col) == code; }))
            continue;
        for (int q = 0; q <= n; ++q) {
            if (q == p)
                continue;
            if (p != n && q != n) { // a row drag: never along the yin-yang's row
                std::vector<int> amounts(static_cast<std::size_t>(n), 0);
                for (std::size_t j = 0; j < cells.size(); ++j)
                    amounts[static_cast<std::size_t>(cells[j].row)] +=
                        paths[static_cast<std::size_t>(q)][j].col - cells[j].col;
                moves.push_back(Move::Path(true, amounts));
            }
            if (p != 0 && q != 0) { // a column drag
                std::vector<int> amounts(static_cast<std::size_t>(n), 0);
                const auto& from = byColumn[static_cast<std::size_t>(p)];
                const auto& to = byColumn[static_cast<std::size_t>(q)];
                for (std::size_t j = 0; j < from.size(); ++j)
                    amounts[static_cast<std::size_t>(from[j].col)] += to[j].row - from[j].row;
                moves.push_back(Move::Path(false, amounts));
            }
        }
    }
    return moves;
}

// Plain breadth-first search over normalised boards with the exchange free, from the
// given solved boards, up to maxDepth.
std::unordered_map<std::string, int> plainDistances(const std::vector<Matrix>& sources,
                                                    bool fixedRules, int maxDepth,
                                                    std::string (*key)(const Matrix&) = keyOf,
                                                    bool exchange = true)
{
    std::unordered_map<std::string, int> dist;
    std::vector<Matrix> layer;
    auto add = [&](const Matrix& m, int d, std::vector<Matrix>& into) {
        Matrix x = m;
        for (int i = 0; i < (exchange ? 2 : 1); ++i) {
            if (dist.emplace(key(x), d).second)
                into.push_back(x);
            ApplyMove(x, Move::Exchange());
        }
    };
    for (const Matrix& s : sources)
        add(hint::normalise(s), 0, layer);
    for (int d = 1; d <= maxDepth && !layer.empty(); ++d) {
        std::vector<Matrix> next;
        for (const Matrix& b : layer)
            for (const Move& m : playerMoves(b, fixedRules)) {
                Matrix child = b;
                ApplyMove(child, m);
                add(hint::normalise(child), d, next);
            }
        layer = std::move(next);
    }
    return dist;
}

Matrix fromKey(const std::string& key, int n)
{
    Matrix m(static_cast<unsigned>(n));
    for (int i = 0; i < n * n; ++i)
        m.at(i / n, i % n) = key[static_cast<std::size_t>(i)] - '0';
    return m;
}

// Every solved 3x3 board: the goal with its codes renamed.
std::vector<Matrix> solvedBoards(int n)
{
    const Matrix goal = MakeGoalBoard(static_cast<unsigned>(n));
    std::vector<int> perm(static_cast<std::size_t>(n + 1));
    std::iota(perm.begin(), perm.end(), 1);
    std::vector<Matrix> out;
    do {
        Matrix m = goal;
        for (int r = 0; r < n; ++r)
            for (int c = 0; c < n; ++c)
                if (m.at(r, c) != 0)
                    m.at(r, c) = perm[static_cast<std::size_t>(m.at(r, c) - 1)];
        out.push_back(m);
    } while (std::next_permutation(perm.begin(), perm.end()));
    return out;
}

TEST(ShortestBound, NeverExceedsTheDistanceAndTheTableIsExactOnEvery3x3Position)
{
    for (bool fixedRules : {false, true}) {
        SCOPED_TRACE(fixedRules ? "fixed" : "basic");
        const auto exact = plainDistances(solvedBoards(3), fixedRules, 100);
        const auto noExchange = plainDistances(solvedBoards(3), fixedRules, 100, keyOf, false);
        // 8 tiles, two of each of four codes, around the yin-yang.
        EXPECT_EQ(exact.size(), 2520u);
        EXPECT_EQ(noExchange.size(), 2520u);
        const auto table = NearGoalTable::For(3, fixedRules);
        for (const auto& [key, d] : exact) {
            const Matrix b = fromKey(key, 3);
            ASSERT_LE(LineBound(b), noExchange.at(key)) << key;
            ASSERT_EQ(table->distance(b), d) << key;
            ASSERT_EQ(Solved(b), d == 0) << key;
        }
    }
}

// Every board one move beyond the boards at distance 2 is at distance 3 at most, and
// exactly 3 when it is not among those found before.
template <typename Check>
void withinThreeMoves(const std::unordered_map<std::string, int>& dist, int n, bool exchange,
                      Check check)
{
    for (const auto& [key, d] : dist) {
        const Matrix b = fromKey(key, n);
        check(b, d);
        if (d != 2)
            continue;
        for (const Move& m : playerMoves(b, false)) {
            Matrix child = b;
            ApplyMove(child, m);
            child = hint::normalise(child);
            const auto it = dist.find(renamedKeyOf(child));
            check(child, it == dist.end() ? 3 : it->second);
            if (exchange) {
                ApplyMove(child, Move::Exchange());
                const auto other = dist.find(renamedKeyOf(child));
                check(child, other == dist.end() ? 3 : other->second);
            }
        }
    }
}

TEST(ShortestBound, NeverExceedsTheDistanceWithinThreeMovesOnLargerBoards)
{
    for (int n : {5, 7}) {
        SCOPED_TRACE(n);
        const Matrix goal = MakeGoalBoard(static_cast<unsigned>(n));
        long checked = 0;
        withinThreeMoves(plainDistances({goal}, false, 2, renamedKeyOf, false), n, false,
                         [&](const Matrix& b, int d) {
                             ++checked;
                             ASSERT_LE(LineBound(b), d) << keyOf(b);
                         });
        EXPECT_GT(checked, 10000);
    }
}

TEST(ShortestTable, MatchesAPlainSearchNearTheGoalOnLargerBoards)
{
    // 5x5 within three moves (all of its table and the boards one move beyond), 7x7
    // within two.
    for (int n : {5, 7}) {
        SCOPED_TRACE(n);
        const auto table = NearGoalTable::For(n, false);
        ASSERT_GE(table->depth(), 2);
        const Matrix goal = MakeGoalBoard(static_cast<unsigned>(n));
        const auto dist = plainDistances({goal}, false, 2, renamedKeyOf, true);
        auto check = [&](const Matrix& b, int d) {
            ASSERT_EQ(table->distance(b), d <= table->depth() ? d : -1) << keyOf(b);
        };
        if (n == 5) {
            withinThreeMoves(dist, n, true, check);
        } else {
            for (const auto& [key, d] : dist)
                check(fromKey(key, n), d);
        }
    }
}

// Beyond its exact depth the table's sieve rules out one more move: every board one move
// beyond must pass it, or the planner would claim plans shortest that are not. Boards two
// moves from a sample of those one move short of the depth, by the player's moves and the
// exchange, are within depth + 1 moves.
// A plan cancelled, or a program ending, while a table is built must not wait for the
// build: the stop abandons it, nothing half-built is kept, and the next call builds it whole.
TEST(ShortestTable, AStopAbandonsTheBuildAndTheNextCallBuildsItWhole)
{
    std::atomic<bool> stop{true};
    const NearGoalTable stopped(7, false, &stop);
    EXPECT_TRUE(stopped.abandoned());
    EXPECT_LT(stopped.positions(), 23689u);
    EXPECT_EQ(NearGoalTable::For(7, false, &stop), nullptr);

    const auto whole = NearGoalTable::For(7, false);
    ASSERT_NE(whole, nullptr);
    EXPECT_FALSE(whole->abandoned());
    EXPECT_EQ(whole->positions(), 23689u);
    // Built once, the table is shared, stop or no stop.
    EXPECT_EQ(NearGoalTable::For(7, false, &stop), whole);
}

// The hint's planner, cancelled, must not wait for the table the par's planner is still
// building: a game's end (and every board test) waited seconds for it.
TEST(ShortestTable, AStoppedCallerDoesNotWaitForABuildAnotherHasUnderWay)
{
    NearGoalTable::For(4, false); // lets any other side's tables go: 5x5 is built below
    std::atomic<bool> builderStop{false};
    std::atomic<bool> built{false};
    std::thread builder([&] {
        NearGoalTable::For(5, false, &builderStop);
        built = true;
    });
    // Give the builder the lock first (if it has not, the call below only checks less).
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::atomic<bool> stop{false};
    std::atomic<bool> returned{false};
    std::thread waiter([&] {
        EXPECT_EQ(NearGoalTable::For(5, false, &stop), nullptr);
        returned = true;
    });
    stop = true;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!returned && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const bool builderStillBuilding = !built;
    builderStop = true;
    waiter.join();
    builder.join();
    EXPECT_TRUE(returned);
    EXPECT_TRUE(builderStillBuilding) << "the stopped caller waited for the whole build";
}

TEST(ShortestTable, ItsSieveLetsThroughEveryBoardOneMoveBeyondTheDepth)
{
    for (int n : {5, 7})
        for (bool fixedRules : {false, true}) {
            SCOPED_TRACE(std::to_string(n) + (fixedRules ? " fixed" : " basic"));
            const auto table = NearGoalTable::For(n, fixedRules);
            const int depth = table->depth();
            ASSERT_GT(NearGoalTable::SieveBytesFor(n), 0u);
            const Matrix goal = MakeGoalBoard(static_cast<unsigned>(n));
            const auto dist = plainDistances({goal}, fixedRules, depth - 1, renamedKeyOf, true);
            const int stride = n == 5 ? 97 : 7;
            long checked = 0;
            int index = 0;
            auto withExchange = [](Matrix b, auto f) {
                f(b);
                ApplyMove(b, Move::Exchange());
                f(hint::normalise(b));
            };
            for (const auto& [key, d] : dist) {
                if (d != depth - 1 || index++ % stride != 0)
                    continue;
                const Matrix b = fromKey(key, n);
                for (const Move& m1 : playerMoves(b, fixedRules)) {
                    Matrix c1 = b;
                    ApplyMove(c1, m1);
                    withExchange(hint::normalise(c1), [&](const Matrix& x1) {
                        ASSERT_LE(table->lowerBound(x1), depth) << keyOf(x1);
                        for (const Move& m2 : playerMoves(x1, fixedRules)) {
                            Matrix c2 = x1;
                            ApplyMove(c2, m2);
                            withExchange(hint::normalise(c2), [&](const Matrix& x2) {
                                ++checked;
                                ASSERT_LE(table->lowerBound(x2), depth + 1) << keyOf(x2);
                            });
                        }
                    });
                }
            }
            EXPECT_GT(checked, 50000);
            // And it has teeth: a dealt board is mostly shown to be two moves beyond.
            std::mt19937 rng(3);
            int ruledOut = 0;
            for (int i = 0; i < 20; ++i) {
                std::uniform_int_distribution<int> any(0, n - 1);
                Matrix b = goal;
                for (int k = 0; k < 2 * n; ++k)
                    ApplyMove(b, k % 2 ? Move::Column(any(rng), any(rng) + 1)
                                       : Move::Row(any(rng), any(rng) + 1));
                ruledOut += table->lowerBound(hint::normalise(b)) == depth + 2;
            }
            EXPECT_GE(ruledOut, 10);
        }
}

// The tables are kept in the player's cache folder, private to the player, and read back
// by the next run. A kept file that is cut short, damaged, foreign or made by other code
// is never used: the table is built again and the file written anew. A folder that cannot
// be written only costs the keeping.
TEST(ShortestTable, AKeptTableIsReadBackAndADamagedOneIsBuiltAgain)
{
    namespace fs = std::filesystem;
    TempFolder dir;
    const fs::path folder = dir.path() / "cache" / "dravo-game";
    NearGoalTable::KeepIn(folder);
    const auto fileOf = [&folder](int n) {
        return folder / ("near-goal-" + std::to_string(n) + "-basic.table");
    };
    // A side without a table first: the process lets the others go and asks the folder.
    const auto again = [](int n) {
        NearGoalTable::For(4, false);
        const auto t = NearGoalTable::For(n, false);
        EXPECT_NE(t, nullptr);
        return t;
    };
    std::mt19937 rng(11);
    std::map<int, std::vector<Matrix>> sample;
    std::map<int, std::shared_ptr<const NearGoalTable>> built;
    for (int n : {7, 3}) {
        for (int i = 0; i < 300; ++i) {
            Matrix b = MakeGoalBoard(static_cast<unsigned>(n));
            for (int k = i % 5; k > 0; --k) {
                const std::vector<Move> moves = playerMoves(b, false);
                ApplyMove(b, moves[rng() % moves.size()]);
            }
            sample[n].push_back(hint::normalise(b));
        }
        built[n] = again(n);
        ASSERT_NE(built[n], nullptr);
        EXPECT_FALSE(built[n]->readBack());
        ASSERT_TRUE(fs::is_regular_file(fileOf(n)));
    }
    EXPECT_EQ(fs::status(folder.parent_path()).permissions(), fs::perms::owner_all);
    EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all);
    EXPECT_EQ(fs::status(fileOf(7)).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    const auto sameAsBuilt = [&](int n, const NearGoalTable& t) {
        const NearGoalTable& b = *built[n];
        EXPECT_EQ(t.positions(), b.positions());
        EXPECT_EQ(t.sieveFill(), b.sieveFill());
        for (const Matrix& m : sample[n]) {
            ASSERT_EQ(t.distance(m), b.distance(m)) << keyOf(m);
            ASSERT_EQ(t.lowerBound(m), b.lowerBound(m)) << keyOf(m);
        }
    };
    for (int n : {7, 3}) {
        const auto back = again(n);
        EXPECT_TRUE(back->readBack());
        sameAsBuilt(n, *back);
    }
    const int far =
        static_cast<int>(std::count_if(sample[7].begin(), sample[7].end(),
                                       [&](const Matrix& m) { return built[7]->distance(m) < 0; }));
    EXPECT_GT(far, 20) << "the sample reaches beyond the 7x7 table, into its sieve";

    const std::string whole7 = ReadFile(fileOf(7));
    const std::string whole3 = ReadFile(fileOf(3));
    const auto changed = [](std::string s, std::size_t at) {
        s[at] = static_cast<char>(s[at] ^ 0x10);
        return s;
    };
    const struct {
        const char* what;
        int n;
        std::string text;
    } damages[] = {
        {"a bit of the sieve changed", 7, changed(whole7, whole7.size() - 1000)},
        {"cut short", 3, whole3.substr(0, whole3.size() - 1)},
        {"a key changed", 3, changed(whole3, 48 + 8 * 100)},
        {"made by other code", 3, changed(whole3, 8)},
        {"its sizes changed", 3, changed(whole3, 16)},
        {"empty", 3, ""},
        {"not a table", 3, "DRVNGTBL and nothing more"},
    };
    for (const auto& d : damages) {
        SCOPED_TRACE(d.what);
        WriteFile(fileOf(d.n), d.text);
        const auto rebuilt = again(d.n);
        EXPECT_FALSE(rebuilt->readBack());
        sameAsBuilt(d.n, *rebuilt);
        EXPECT_TRUE(ReadFile(fileOf(d.n)) == (d.n == 7 ? whole7 : whole3)) << "written anew";
    }
    // A folder where the file should be: built, not kept, nothing left beside it.
    fs::remove(fileOf(3));
    fs::create_directory(fileOf(3));
    EXPECT_FALSE(again(3)->readBack());
    fs::remove(fileOf(3));
    again(3);
    EXPECT_TRUE(again(3)->readBack()) << "kept again once it can be";
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names,
              (std::vector<std::string>{"near-goal-3-basic.table", "near-goal-7-basic.table"}));

    // A cache folder that cannot be made (a file stands in its way).
    WriteFile(dir.path() / "plain", "x");
    NearGoalTable::KeepIn(dir.path() / "plain" / "dravo-game");
    const auto unkept = again(3);
    EXPECT_FALSE(unkept->readBack());
    sameAsBuilt(3, *unkept);
    NearGoalTable::KeepIn({});
}

// A deal as the game makes it: 2N random shifts from the goal, or in zen games the
// goal's codes shuffled over the paths and the torus shifted.
struct Deal {
    Matrix board{1};
    std::vector<Move> scramble;
};

Deal deal(int n, int type, std::mt19937& rng)
{
    Deal d;
    const Matrix goal = MakeGoalBoard(static_cast<unsigned>(n));
    d.board = goal;
    std::uniform_int_distribution<int> any(0, n - 1);
    if (type == TypeZen) {
        std::vector<int> perm(static_cast<std::size_t>(n + 1));
        std::iota(perm.begin(), perm.end(), 1);
        do
            std::shuffle(perm.begin(), perm.end(), rng);
        while (std::is_sorted(perm.begin(), perm.end()));
        const auto paths = hint::pathsOf(goal);
        for (int k = 0; k <= n; ++k)
            for (Cell c : paths[static_cast<std::size_t>(k)])
                d.board.at(c.row, c.col) = perm[static_cast<std::size_t>(k)];
        ApplyMove(d.board, Move::Torus(any(rng), any(rng)));
        return d;
    }
    do {
        for (int pass = 0; pass < n; ++pass) {
            d.scramble.push_back(Move::Row(any(rng), any(rng) + 1));
            d.scramble.push_back(Move::Column(any(rng), any(rng) + 1));
            ApplyMove(d.board, d.scramble[d.scramble.size() - 2]);
            ApplyMove(d.board, d.scramble.back());
        }
    } while (Solved(d.board));
    return d;
}

// Replays the plan through the game's moves: every move is one the type's rules allow,
// and the board ends solved.
void expectPlayable(const Matrix& start, int type, const Plan& plan)
{
    Matrix b = start;
    const int n = static_cast<int>(b.size());
    for (const Move& m : plan.moves) {
        const bool lockedLine = SlidesYinYangLine(b, m);
        switch (m.kind) {
        case MoveKind::ZenMove:
            EXPECT_EQ(type, TypeZen);
            EXPECT_FALSE(lockedLine);
            break;
        case MoveKind::YinYangExchange:
            break;
        case MoveKind::PathMove: {
            EXPECT_NE(type, TypeZen);
            EXPECT_FALSE(lockedLine);
            // A path move drags a path that holds one code.
            const Matrix centred = hint::normalise(b);
            const auto paths = hint::pathsOf(MakeGoalBoard(static_cast<unsigned>(n)));
            EXPECT_TRUE(std::any_of(paths.begin(), paths.end(), [&](const auto& p) {
                return std::all_of(p.begin(), p.end(), [&](Cell c) {
                    return centred.at(c.row, c.col) == centred.at(p[0].row, p[0].col);
                });
            }));
            break;
        }
        case MoveKind::RowShift:
        case MoveKind::ColumnShift:
            EXPECT_NE(type, TypeZen);
            if (type == TypeFixed) {
                EXPECT_FALSE(lockedLine);
            }
            break;
        default:
            ADD_FAILURE() << "unexpected move kind " << static_cast<int>(m.kind);
        }
        ApplyMove(b, m);
    }
    EXPECT_TRUE(type == TypeZen ? ZenSolved(b) : Solved(b));
    EXPECT_EQ(plan.length, CountedMoves(plan.moves));
}

TEST(ShortestPlan, SolvesDealsWithinTheRulesOfEachType)
{
    const auto exact3 = plainDistances(solvedBoards(3), false, 100);
    const auto exact3Fixed = plainDistances(solvedBoards(3), true, 100);
    for (int type : {TypeBasic, TypeFixed, TypeHidden, TypeZen})
        for (int n : {3, 5, 7})
            for (unsigned seed : {1u, 2u}) {
                SCOPED_TRACE("type " + std::to_string(type) + " size " + std::to_string(n) +
                             " seed " + std::to_string(seed));
                std::mt19937 rng(seed);
                const Deal d = deal(n, type, rng);
                Limits limits;
                limits.budget = std::chrono::milliseconds(100);
                // Half the deals come with the reversed scramble, half with nothing known.
                const std::vector<Move> known =
                    seed % 2 ? Reversed(d.scramble, n) : std::vector<Move>{};
                const Plan plan = PlanShortest(d.board, type, known, limits);
                expectPlayable(d.board, type, plan);
                // In FIXED games the scramble may slide the yin-yang's lines.
                if (!known.empty() && type != TypeFixed) {
                    EXPECT_LE(plan.length, CountedMoves(known));
                }
                EXPECT_LE(plan.lowerBound, plan.length);
                if (n == 3 || type == TypeZen) {
                    EXPECT_TRUE(plan.proven);
                }
                if (n == 3 && type != TypeZen) {
                    const auto& exact = type == TypeFixed ? exact3Fixed : exact3;
                    EXPECT_EQ(plan.length, exact.at(keyOf(hint::normalise(d.board))));
                }
            }
}

TEST(ShortestPlan, OneMoveFromAWinIsOneProvenMove)
{
    // The last move of a win: an off-centre slide, a slide of the yin-yang's row (not in
    // FIXED games), and one that needs the exchange first. (A path move carries a solved
    // board onto a solved board, so it is never the one move left.)
    for (int n : {5, 7})
        for (int type : {TypeBasic, TypeFixed, TypeHidden}) {
            const Matrix goal = MakeGoalBoard(static_cast<unsigned>(n));
            std::vector<std::vector<Move>> undo{{Move::Row(0, 1)}, {Move::Column(n - 1, 2)}};
            if (type != TypeFixed)
                undo.push_back({Move::Row(n / 2, 1)});
            undo.push_back({Move::Row(1, 2), Move::Exchange()});
            for (const auto& moves : undo) {
                Matrix b = goal;
                for (const Move& m : moves)
                    ApplyMove(b, m);
                SCOPED_TRACE(std::to_string(n) + " type " + std::to_string(type) + " " + keyOf(b));
                const Plan plan = PlanShortest(b, type, {}, Limits{});
                expectPlayable(b, type, plan);
                EXPECT_EQ(plan.length, 1);
                EXPECT_TRUE(plan.proven);
            }
        }
}

TEST(ShortestPlan, ZenPlansMatchAPlainSearchOverZenMoves)
{
    // Zen moves carry one code onto another along the row (column) next to the yin-yang.
    for (int n : {3, 5}) {
        const Matrix goal = MakeGoalBoard(static_cast<unsigned>(n));
        const int c = n / 2;
        std::unordered_map<std::string, int> dist;
        std::deque<std::pair<Matrix, int>> queue{{goal, 0}};
        dist[keyOf(goal)] = 0;
        while (!queue.empty()) {
            auto [b, d] = queue.front();
            queue.pop_front();
            std::vector<std::pair<Move, int>> moves{{Move::Exchange(), 0}};
            for (int k = 0; k < n; ++k) {
                moves.push_back({Move::Zen({c + 1, c}, {c + 1, k}), 1});
                moves.push_back({Move::Zen({c, c + 1}, {k, c + 1}), 1});
            }
            for (const auto& [m, cost] : moves) {
                Matrix child = b;
                ApplyMove(child, m);
                const std::string k = keyOf(child);
                const auto it = dist.find(k);
                if (it != dist.end() && it->second <= d + cost)
                    continue;
                dist[k] = d + cost;
                if (cost == 0)
                    queue.push_front({child, d});
                else
                    queue.push_back({child, d + 1});
            }
        }
        for (unsigned seed = 1; seed <= 10; ++seed) {
            std::mt19937 rng(seed);
            const Deal deal0 = deal(n, TypeZen, rng);
            const Plan plan = PlanShortest(deal0.board, TypeZen, {}, Limits{});
            expectPlayable(deal0.board, TypeZen, plan);
            EXPECT_EQ(plan.length, dist.at(keyOf(hint::normalise(deal0.board))))
                << "size " << n << " seed " << seed;
        }
    }
}

TEST(ShortestPlanner, APlayersMoveCancelsThePlanAndPlansFromTheNewBoard)
{
    std::mt19937 rng(7);
    const Deal d = deal(7, TypeBasic, rng);
    // A budget far beyond any test: only cancelling ends the first plan early.
    hint::ShortestPlanner planner(std::chrono::minutes(10));
    planner.start(d.board, TypeBasic, {});
    Matrix moved = d.board;
    ApplyMove(moved, Move::Row(0, 1));
    std::vector<Move> known{Move::Row(0, -1)};
    for (const Move& m : Reversed(d.scramble, 7))
        known.push_back(m);
    planner.start(moved, TypeBasic, known);
    planner.cancel();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (planner.busy() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_FALSE(planner.busy());
    EXPECT_FALSE(planner.result().ready);

    // Planned again from the moved board, a short budget gives a plan for that board.
    hint::ShortestPlanner quick(std::chrono::milliseconds(50));
    quick.start(d.board, TypeBasic, {});
    quick.start(moved, TypeBasic, known);
    const auto r = quick.wait();
    ASSERT_TRUE(r.ready);
    EXPECT_EQ(r.board, moved);
    expectPlayable(moved, TypeBasic, r.plan);
    EXPECT_LE(r.plan.length, CountedMoves(known));
}

} // namespace
