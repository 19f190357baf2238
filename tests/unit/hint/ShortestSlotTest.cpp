/*
 * Checks the hint slot when it shows the shortest way: following the arrows wins within par,
 * leaving the plan makes it start again, and each arrow does on the board what its planned move
 * does. Planning goes on beside the game, so a test that needs the par or the finished plan calls
 * settle after the deal or request. The tests of the fixture play whole games through the slot,
 * while the plain ones convert moves to arrows and texts without a game.
 */
#include "GoalBoard.h"
#include "HintTestSupport.h"
#include "MoveRules.h"
#include "Shortest.h"
#include "ShortestHint.h"

#include <chrono>
#include <thread>

using namespace hinttest;

namespace {

// The game's slot with the shortest way as its hint style.
class ShortestSlotTest : public HintTest {
  protected:
    // The base constructor has just turned this off and runs first, so the setting here is the one
    // that holds.
    ShortestSlotTest() { game.shortestHintsOn = true; }

    // Lets the planners finish, as the screen's tick would, without a deadline of its own
    // beyond a generous one for a loaded machine.
    void settle()
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        // poll returns true as long as planning goes on. A failed assertion leaves only this
        // helper, not the test that called it.
        while (slot.poll()) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the planners never finished";
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    const hint::ShortestHint* shown() const
    {
        // Null means either an empty slot or a hint of another kind.
        return dynamic_cast<const hint::ShortestHint*>(slot.peekHint());
    }

    long stat(const std::string& key)
    {
        // A missing entry reads as -1, so it cannot pass for a count.
        long v = -1;
        config.Read(key, &v, -1L);
        return v;
    }
};

bool SolvedFor(const Game& game)
{
    return game.gameType == TypeZen ? hint::shortest::ZenSolved(game.board)
                                    : hint::shortest::Solved(game.board);
}

} // namespace

TEST_F(ShortestSlotTest, FollowingTheHintWinsInParMovesAndCountsTheWinAtPar)
{
    const std::pair<int, const char*> types[] = {
        {TypeBasic, "BASIC"}, {TypeFixed, "FIXED"}, {TypeHidden, "HIDDEN"}, {TypeZen, "ZEN"}};
    for (unsigned n : {3u, 5u}) {
        for (const auto& [type, name] : types) {
            SCOPED_TRACE(std::string(name) + " " + std::to_string(n));
            game.gameType = type;
            game.NewGame(n);
            // The par comes from the planners, so it may be read only once they have finished.
            settle();
            const int par = game.par;
            ASSERT_GT(par, 0);
            // Only on the smallest board must the par be proven; on 5 x 5 it may still be a best
            // plan found so far.
            if (n == 3) {
                EXPECT_TRUE(game.parProven);
            }

            slot.requestHint();
            const hint::ShortestHint* h = shown();
            ASSERT_NE(h, nullptr);
            EXPECT_EQ(h->movesInPlan(), par);
            int left = h->movesLeft();
            while (shown() != nullptr && !shown()->moves().empty()) {
                // Read before the move is played, because playing it takes it off the list. The
                // exchange is free, so it must not lower the count of moves left.
                const bool counts = shown()->moves().front().kind != hint::KindCrossSwap;
                play(shown()->moves().front());
                // The winning move may take the hint away, so the checks below must not touch it
                // then.
                if (shown() == nullptr || game.won)
                    break;
                ASSERT_TRUE(shown()->board().equals(hint::normalise(game.board)));
                left -= counts ? 1 : 0;
                EXPECT_EQ(shown()->movesLeft(), left);
                EXPECT_EQ(shown()->movesInPlan(), par);
            }
            EXPECT_TRUE(SolvedFor(game));
            EXPECT_TRUE(game.won);
            EXPECT_LE(game.moveCount, par);
            const std::string prefix = "/DV" + std::to_string(n) + "/" + name + "/";
            // Size and type have their own group, such as /DV3/BASIC/, so the count is 1 in every
            // round although the rounds share one config.
            EXPECT_EQ(stat(prefix + "TotalWins"), 1);
            EXPECT_EQ(stat(prefix + "WinsAtPar"), 1);
            game.LeaveWinScreen();
        }
    }
}

TEST_F(ShortestSlotTest, APlayersMoveOffThePlanRestartsItFromTheNewBoard)
{
    game.gameType = TypeBasic;
    game.NewGame(5);
    settle();
    slot.requestHint();
    ASSERT_NE(shown(), nullptr);
    const Move planned = hint::boardMove(shown()->moves().front(), game.board, game.gameType);
    // A move the plan does not make.
    Move other = Move::Row(0, 1);
    // If the plan starts with a row shift, the first pass changes the move to column 0 by 2 and
    // the loop ends. For any other kind of planned move the row shift already differs and the loop
    // does not run.
    for (int row = 0; row < 5 && (other == planned || other.kind == planned.kind); ++row)
        other = Move::Column(row, 2);
    const Matrix before = game.board;
    game.PlayMove(other);
    // A slide that left the board as it was would not count as leaving the plan, and the check
    // below would mean nothing.
    ASSERT_FALSE(game.board == before);
    EXPECT_FALSE(slot.nextMove().valid) << "the hint kept an arrow for the old board";

    // Planned again, from the board as it stands, without waiting for it.
    slot.requestHint();
    ASSERT_NE(shown(), nullptr);
    settle();
    // The request above may have been answered before the plan was ready, so a second one is made
    // once planning has ended.
    slot.requestHint();
    ASSERT_NE(shown(), nullptr);
    while (shown() != nullptr && !shown()->moves().empty() && !game.won)
        play(shown()->moves().front());
    EXPECT_TRUE(game.won);
}

TEST_F(ShortestSlotTest, PathByPathStyleKeepsTheSolvers)
{
    game.shortestHintsOn = false;
    game.gameType = TypeBasic;
    game.NewGame(5);
    slot.requestHint();
    ASSERT_NE(slot.peekHint(), nullptr);
    // The slot does hold a hint, so null here means that it comes from a path solver.
    EXPECT_EQ(shown(), nullptr);
    EXPECT_GE(slot.peekHint()->pathIndex(), 0);
}

TEST(ShortestHint, ArrowsStandForTheMovesOfThePlan)
{
    // A solved 5 x 5 board with its yin-yang off the centre: every path is of one colour.
    const int n = 5;
    const Matrix goal = MakeGoalBoard(n);
    Matrix board = goal;
    ApplyMove(board, Move::Torus(1, 3));
    int r0 = 0;
    int c0 = 0;
    board.findZero(r0, c0);
    std::vector<int> rows(n);
    std::vector<int> columns(n);
    for (int i = 0; i < n; ++i) {
        // A row d below the yin-yang slides by 2d, so d = 1, 2, 3, 4 gives 2, 4, 1, 3 and the
        // yin-yang's own row stays. Columns use 3d in the same way, giving 3, 1, 4, 2.
        rows[static_cast<std::size_t>(WrapIndex(i, n))] = WrapIndex(2 * (i - r0), n);
        columns[static_cast<std::size_t>(WrapIndex(i, n))] = WrapIndex(3 * (i - c0), n);
    }
    struct Case {
        const char* name;
        Move move;
        int kind;
    };
    const Case cases[] = {
        {"row", Move::Row(WrapIndex(r0 + 1, n), 3), hint::KindShift},
        {"yin-yang's row", Move::Row(r0, 1), hint::KindShift},
        {"column", Move::Column(c0, -2), hint::KindShift},
        {"rows as a path", Move::Path(true, rows), hint::KindPath},
        {"columns as a path", Move::Path(false, columns), hint::KindPath},
        {"exchange", Move::Exchange(), hint::KindCrossSwap},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const hint::MoveQueue arrows = hint::hintMovesOf(board, goal, TypeBasic, {c.move});
        ASSERT_EQ(arrows.size(), 1u);
        const hint::HintMove& h = arrows.front();
        EXPECT_EQ(h.kind, c.kind);
        Matrix expected = board;
        ApplyMove(expected, c.move);
        Matrix followed = board;
        // The arrow, turned back into a move of the real board, must give exactly the board that
        // the planned move gives.
        ApplyMove(followed, hint::boardMove(h, board, TypeBasic));
        EXPECT_TRUE(followed == expected);
        // The exchange is not a drag, so it has no starting tile to check.
        if (c.kind == hint::KindCrossSwap)
            continue;
        // The arrow starts off the yin-yang, on a tile that drags what the move slides.
        const Cell from{WrapIndex(h.fromRow + r0 - n / 2, n), WrapIndex(h.fromCol + c0 - n / 2, n)};
        EXPECT_FALSE(from.row == r0 && from.col == c0);
        if (c.kind == hint::KindPath) {
            // The goal gets the same torus shift as the board, so that its paths lie over the
            // board's.
            Matrix aligned = goal;
            ApplyMove(aligned, Move::Torus(1, 3));
            EXPECT_TRUE(PressTakesPath(TypeBasic, board, aligned, from));
        }
    }
    // A shift starts on a tile that slides its line, where the line has one: a drag of a
    // tile that takes its path would move the path instead.
    Matrix off = board;
    // The row below the yin-yang is one step out, which breaks the paths that cross it, and the
    // planned move of -1 puts it back.
    ApplyMove(off, Move::Row(WrapIndex(r0 + 1, n), 1));
    const hint::MoveQueue back =
        hint::hintMovesOf(off, goal, TypeBasic, {Move::Row(WrapIndex(r0 + 1, n), -1)});
    ASSERT_EQ(back.size(), 1u);
    Matrix aligned = goal;
    ApplyMove(aligned, Move::Torus(1, 3));
    const Cell from{WrapIndex(back.front().fromRow + r0 - n / 2, n),
                    WrapIndex(back.front().fromCol + c0 - n / 2, n)};
    EXPECT_FALSE(PressTakesPath(TypeBasic, off, aligned, from));
    // A torus slide is free and shows no arrow.
    EXPECT_TRUE(hint::hintMovesOf(board, goal, TypeBasic, {Move::Torus(1, 1)}).empty());
}

TEST(ShortestHint, CardAndScreenTexts)
{
    EXPECT_EQ(hint::movesLeftText(3, 8), "3 of 8");
    EXPECT_EQ(hint::movesLeftText(0, 12), "0 of 12");
    EXPECT_EQ(hint::parText(8, true), "PAR 8");
    // A par that is not proven carries a question mark, and a par of 0 gives no text at all.
    EXPECT_EQ(hint::parText(9, false), "PAR 9?");
    EXPECT_EQ(hint::parText(0, false), "");
}
