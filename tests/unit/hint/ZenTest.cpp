/*
 * Checks hints and moves of the zen game, where one move slides several lines at once or swaps the
 * centre row with the centre column. Fixture tests request a hint, compare its plan and follow it
 * to a known board, and one plays many deals to the end within a move limit. The plain tests apply
 * moves to matrices, converting a hint move for a centred board or for a shifted one.
 */
#include "HintTestSupport.h"
#include "ZenOstaleStaze.h"
#include "ZenPrvaStaza.h"
#include "ZenZadnjaStaza.h"

using namespace hinttest;
using hint::HintMove;

TEST_F(HintTest, ZenFirstPathUsesTheCrossSwapWhenCodeOneIsOnTheCentreRow)
{
    setBoard(TypeZen,
             {{4, 5, 3, 2, 6}, {2, 4, 3, 6, 5}, {1, 1, 0, 1, 1}, {5, 6, 3, 4, 2}, {6, 2, 3, 5, 4}});
    slot.requestHint();
    const hint::Hint& h = slot.currentHint();
    ASSERT_NE(dynamic_cast<const hint::ZenPrvaStaza*>(&h), nullptr);
    // A cross swap covers no distance, so both its cells are (0,0) and the kind tells it from a
    // slide.
    EXPECT_EQ(moves(), (std::vector<HintMove>{{0, 0, 0, 0, hint::KindCrossSwap, true}}));
    EXPECT_EQ(h.batchSize(), 1);
    EXPECT_EQ(h.sign(), 0);
    EXPECT_EQ(h.pathIndex(), 0);
    EXPECT_EQ(h.pivotCell(), hint::UnsetCell);
    EXPECT_NE(traceText().find("\n\nInicijaliziram \"Zen PrvaStaza\"\n(0,0) -> (0,0)\n"
                               "\n\nNext Move : \n  (0,0) --> (0,0)\n"),
              std::string::npos);
    followAll();
    // The 1s of row 2 and the 3s of column 2 trade places; no other cell changes.
    EXPECT_EQ(
        toRows(game.board),
        (Rows{
            {4, 5, 1, 2, 6}, {2, 4, 1, 6, 5}, {3, 3, 0, 3, 3}, {5, 6, 1, 4, 2}, {6, 2, 1, 5, 4}}));
    EXPECT_TRUE(game.pathComplete[0]);
}

TEST_F(HintTest, ZenLastPathThenOtherPathExamples)
{
    setBoard(TypeZen,
             {{3, 6, 1, 4, 5}, {4, 3, 1, 5, 6}, {2, 2, 0, 2, 2}, {6, 5, 1, 3, 4}, {5, 4, 1, 6, 3}});
    slot.requestHint();
    ASSERT_NE(dynamic_cast<const hint::ZenZadnjaStaza*>(&slot.currentHint()), nullptr);
    // One slide gathers all four 6s in row 2: column 3 goes up and column 1 down by two, column 0
    // up and column 4 down by one. Column 2 stays, which keeps its 1s.
    EXPECT_EQ(moves(), (std::vector<HintMove>{mv(4, 3, 2, 3)}));
    EXPECT_EQ(slot.currentHint().sign(), 5);
    EXPECT_EQ(slot.currentHint().pathIndex(), 5);
    followAll();
    EXPECT_EQ(
        toRows(game.board),
        (Rows{
            {4, 5, 1, 2, 3}, {2, 4, 1, 3, 5}, {6, 6, 0, 6, 6}, {5, 3, 1, 4, 2}, {3, 2, 1, 5, 4}}));
    EXPECT_FALSE(slot.peekMove().valid);

    hint::TraceLog::instance().clear();
    slot.requestHint();
    const hint::Hint& h = slot.currentHint();
    ASSERT_NE(dynamic_cast<const hint::ZenOstaleStaze*>(&h), nullptr);
    EXPECT_EQ(h.pathIndex(), 1);
    EXPECT_EQ(h.sign(), 1);
    EXPECT_EQ(h.batchSize(), 5);
    // The last two moves undo the first two, with the cross swap between them. The net result
    // trades the 2s with the 4s of the main diagonal, while the 1s of column 2 and the 6s of row 2
    // end where they were.
    EXPECT_EQ(moves(), (std::vector<HintMove>{mv(3, 3, 3, 2), mv(3, 3, 2, 3), hint::crossSwapMove(),
                                              mv(2, 3, 3, 3), mv(3, 2, 3, 3)}));
    EXPECT_NE(traceText().find("\n\nInicijaliziram \"Zen OstaleStaze\"\n(3,3) -> (3,2)\n"
                               "(3,3) -> (2,3)\n(0,0) -> (0,0)\n(2,3) -> (3,3)\n(3,2) -> (3,3)\n"
                               "\n\nNext Move : \n  (3,3) --> (3,2)\n"),
              std::string::npos);
    followAll();
    EXPECT_EQ(
        toRows(game.board),
        (Rows{
            {2, 5, 1, 4, 3}, {4, 2, 1, 3, 5}, {6, 6, 0, 6, 6}, {5, 3, 1, 2, 4}, {3, 4, 1, 5, 2}}));
    EXPECT_EQ(game.pathComplete, (std::vector<bool>{true, true, false, false, false, true}));
    EXPECT_EQ(h.movesConsumed(), 5);
}

TEST_F(HintTest, SolvedZenBoardGetsAnEmptyHintThatTheNextDrawRemoves)
{
    game.gameType = TypeZen;
    game.NewGame(5);
    // With the board set straight to the goal there is nothing to plan, yet the request still
    // starts a hint and its sound.
    game.board = game.goalBoard;
    host.sounds.clear();
    slot.requestHint();
    ASSERT_NE(dynamic_cast<const hint::ZenOstaleStaze*>(slot.peekHint()), nullptr);
    EXPECT_TRUE(slot.currentHint().moves().empty());
    EXPECT_EQ(host.count(SoundHintStart), 1);
    EXPECT_FALSE(slot.peekMove().valid);
    EXPECT_EQ(slot.peekHint(), nullptr);
}

// The board applies the player's zen move with the same function on a board whose
// yin-yang may be anywhere; the result is the hint's board, translated.
TEST(ZenRule, MoveOnAShiftedBoardMatchesTheCentredRule)
{
    const Matrix centred = fromRows(
        {{3, 6, 1, 4, 5}, {4, 3, 1, 5, 6}, {2, 2, 0, 2, 2}, {6, 5, 1, 3, 4}, {5, 4, 1, 6, 3}});
    for (const HintMove& m : {mv(4, 3, 2, 3), mv(3, 0, 3, 4), hint::crossSwapMove()}) {
        Matrix expected = centred;
        ApplyMove(expected, hint::centredMove(m, TypeZen));
        Matrix shifted = centred;
        // The two shifts take the 0 from (2,2) to (3,0), as column 2 + 3 wraps round to 0.
        shifted.rotateAllColumns(1);
        shifted.rotateAllRows(3);
        ApplyMove(shifted, hint::boardMove(m, shifted, TypeZen));
        EXPECT_TRUE(hint::normalise(shifted).equals(expected)) << testing::PrintToString(m);
        int r = -1;
        int c = -1;
        shifted.findZero(r, c);
        EXPECT_EQ(r, 3); // the yin-yang stays where it was
        EXPECT_EQ(c, 0);
    }
}

TEST(ZenRule, MovesBetweenEqualCellsChangeNothing)
{
    const Matrix board = fromRows(
        {{3, 6, 1, 4, 5}, {4, 3, 1, 5, 6}, {2, 2, 0, 2, 2}, {6, 5, 1, 3, 4}, {5, 4, 1, 6, 3}});
    Matrix b = board;
    // Equal cells give a slide of zero distance.
    ApplyMove(b, hint::centredMove(mv(1, 3, 1, 3), TypeZen));
    EXPECT_TRUE(b.equals(board));
}

// A zen deal whose yin-yang the player first drags back to the centre (a shift of the
// whole board, which is not a move) is solved by following the hints within
// 1 + 1 + 5(N-1) moves.
TEST_F(HintTest, CentredZenDealsAreSolvedWithinTheBound)
{
    for (unsigned n : {3u, 5u, 7u}) {
        for (int seed = 1; seed <= 60; ++seed) {
            clock.wallSeconds = seed;
            game.gameType = TypeZen;
            game.NewGame(n);
            // Without a window no click leaves the last game's win screen: leave it here,
            // or the hint would not follow a cross swap.
            game.won = false;
            game.board = hint::normalise(game.board);
            slot.clearHint();
            int moveCount = 0;
            int hints = 0;
            // The caps on hints and moves end the loops if a plan never solves the board, so the
            // checks below fail instead of hanging.
            while (!game.boardComplete && hints < 20) {
                slot.requestHint();
                ++hints;
                // The peek also drops a finished hint, which ends this loop and lets the outer one
                // request the next.
                while (!game.boardComplete && slot.peekMove().valid && moveCount < 100) {
                    play(slot.currentHint().moves().front());
                    ++moveCount;
                }
            }
            EXPECT_TRUE(game.boardComplete) << "N " << n << " seed " << seed;
            // The limit is 12, 22 and 32 moves for sides 3, 5 and 7.
            EXPECT_LE(moveCount, 2 + 5 * (static_cast<int>(n) - 1))
                << "N " << n << " seed " << seed;
        }
    }
}
