/*
 * Runs the hint slot against a real game and checks which hint it chooses, when a hint counts as
 * followed, aborted or finished, and what reaches the sounds, the trace and the screen mode. The
 * usual order is to deal or set a board, overwrite the completion flags where the choice is
 * tested, request a hint and then play moves. The slot follows those moves through the game
 * itself, so the tests read the outcome back from the slot, the recording host and the view.
 */
#include "DummyHint.h"
#include "HintTestSupport.h"
#include "OstaleStaze.h"
#include "PrvaStaza.h"
#include "ZadnjaStaza.h"

using namespace hinttest;

namespace {

// The yin-yang already stands in the centre, (2,2), so board cells and normalised cells are the
// same here. Code 1 lies at (0,0), (0,3), (4,1) and (4,2), and the first hint move takes the tile
// at (0,0) to (0,2), a cell of the first path.
const Rows firstPathExample{
    {1, 2, 4, 1, 3}, {4, 6, 2, 6, 3}, {6, 4, 0, 3, 2}, {5, 3, 5, 6, 4}, {5, 1, 1, 2, 5}};

} // namespace

TEST_F(HintTest, SelectionVisitsTheOtherPathsFromTheOutsideIn)
{
    struct Case {
        unsigned n;
        std::vector<int> complete;
        int expected; // path of the OstaleStaze chosen; -1: none
    };
    // With N 7 the paths between 0 and 7 come in the order 1, 6, 2, 5, 3, 4. The seventh case
    // leaves only path 6 open, so completed paths on the way are skipped.
    const Case cases[] = {
        {7, {0, 7}, 1},
        {7, {0, 7, 1}, 6},
        {7, {0, 7, 1, 6}, 2},
        {7, {0, 7, 1, 6, 2}, 5},
        {7, {0, 7, 1, 6, 2, 5}, 3},
        {7, {0, 7, 1, 6, 2, 5, 3}, 4},
        {7, {0, 7, 1, 2, 3, 4, 5}, 6},
        {3, {0, 3}, 1},
        {3, {0, 3, 1}, 2},
        {3, {0, 1, 2, 3}, -1},
    };
    for (const Case& c : cases) {
        game.NewGame(c.n);
        // A board of size N has N + 1 paths, 0 to N. The flags are set after the deal and need not
        // agree with the board, so they alone steer the choice.
        game.pathComplete.assign(c.n + 1, false);
        for (int k : c.complete)
            game.pathComplete[static_cast<std::size_t>(k)] = true;
        host.sounds.clear();
        slot.requestHint();
        if (c.expected < 0) {
            // The case before left a hint in the slot, so this also shows that it does not outlive
            // the request.
            EXPECT_EQ(slot.peekHint(), nullptr);
            EXPECT_EQ(host.count(SoundHintStart), 0);
            continue;
        }
        const auto* h = dynamic_cast<const hint::OstaleStaze*>(slot.peekHint());
        ASSERT_NE(h, nullptr) << "N " << c.n << " expected path " << c.expected;
        EXPECT_EQ(h->pathIndex(), c.expected) << "N " << c.n;
    }
}

TEST_F(HintTest, SelectionBuildsTheFirstPathThenTheLast)
{
    game.NewGame(5);
    game.pathComplete.assign(6, true);
    game.pathComplete[0] = false;
    slot.requestHint();
    EXPECT_NE(dynamic_cast<const hint::PrvaStaza*>(slot.peekHint()), nullptr);
    game.pathComplete[0] = true;
    game.pathComplete[5] = false;
    slot.requestHint();
    EXPECT_NE(dynamic_cast<const hint::ZadnjaStaza*>(slot.peekHint()), nullptr);
}

TEST_F(HintTest, SolvedBoardGetsNoHint)
{
    game.NewGame(5);
    game.board = game.goalBoard;
    game.board.rotateAllRows(2); // solved wherever the yin-yang stands
    ASSERT_TRUE(game.CheckCompletion(true));
    host.sounds.clear();
    slot.requestHint();
    EXPECT_EQ(slot.peekHint(), nullptr);
    EXPECT_TRUE(host.sounds.empty());
}

TEST_F(HintTest, EmptySlotShowsADummyThatStays)
{
    game.NewGame(5);
    // Asking for the current hint of an empty slot puts a dummy there, and the later checks find
    // that same object through peekHint.
    hint::Hint& h = slot.currentHint();
    EXPECT_FALSE(h.isRealHint());
    EXPECT_NE(dynamic_cast<hint::DummyHint*>(&h), nullptr);
    const hint::HintMove none = slot.peekMove();
    EXPECT_EQ(none, hint::HintMove{});
    EXPECT_FALSE(none.valid);
    EXPECT_EQ(slot.peekHint(), &h);
    EXPECT_TRUE(slot.advanceHint());
    EXPECT_EQ(slot.peekHint(), &h);
    // Searching backwards from position 0 can only match at the very start, so this tests the
    // prefix of the trace.
    EXPECT_EQ(traceText().rfind("staza[0] : ", 0), 0u); // the base trace of every hint
    view.screenMode = ModeHint;
    slot.clearHint();
    EXPECT_EQ(view.screenMode, ModeGame); // destroying even a dummy
}

TEST_F(HintTest, ADifferentMoveAbortsTheHint)
{
    setBoard(TypeBasic, firstPathExample);
    slot.requestHint();
    play(mv(4, 0, 4, 1));
    // An abort empties the move list at once but leaves the hint in the slot and the screen in
    // hint mode until the next peekMove.
    EXPECT_TRUE(slot.currentHint().moves().empty());
    EXPECT_EQ(host.count(SoundHintAbort), 1);
    EXPECT_TRUE(traceText().ends_with("Aborted...\ngotovo...\n"));
    EXPECT_EQ(view.screenMode, ModeHint);
    // The next draw removes it silently; the game itself went on.
    EXPECT_FALSE(slot.peekMove().valid);
    EXPECT_EQ(slot.peekHint(), nullptr);
    EXPECT_EQ(view.screenMode, ModeGame);
    EXPECT_EQ(host.count(SoundHintDone), 0);
    EXPECT_EQ(game.moveCount, 1);
}

TEST_F(HintTest, AnotherMoveGivingTheSameBoardCountsAsFollowed)
{
    setBoard(TypeBasic, firstPathExample);
    slot.requestHint();
    ASSERT_EQ(slot.peekMove(), mv(0, 0, 0, 2));
    // Row 0 three cells to the left instead of two to the right.
    game.PlayMove(Move::Row(0, -3));
    // What counts is the resulting board, not the move: on five cells, -3 and +2 bring row 0 to
    // the same place. The plan then goes on with its second move, four moves being left.
    EXPECT_EQ(host.count(SoundHintAbort), 0);
    EXPECT_EQ(slot.currentHint().moves().size(), 4u);
    EXPECT_EQ(slot.peekMove(), mv(0, 0, 1, 0));
}

TEST_F(HintTest, HintIsFollowedWhereverTheYinYangStands)
{
    // The same position as the first-path example, with the whole board shifted.
    Matrix shifted = fromRows(firstPathExample);
    shifted.rotateAllColumns(3);
    shifted.rotateAllRows(1);
    setBoard(TypeBasic, toRows(shifted));
    slot.requestHint();
    // Hint moves are in normalised terms, so the first one is the same as on the unshifted board.
    EXPECT_EQ(slot.peekMove(), mv(0, 0, 0, 2));
    followAll();
    EXPECT_TRUE(game.pathComplete[0]);
    EXPECT_EQ(host.count(SoundHintAbort), 0);
}

TEST_F(HintTest, AMoveAfterTheLastOneEndsTheHintWithTheDoneSound)
{
    setBoard(TypeBasic, firstPathExample);
    slot.requestHint();
    followAll();
    // Playing the last move empties the list but keeps the hint; only the next move, whatever it
    // is, removes it.
    ASSERT_NE(slot.peekHint(), nullptr);
    play(mv(4, 0, 4, 1));
    EXPECT_EQ(slot.peekHint(), nullptr);
    EXPECT_EQ(host.count(SoundHintDone), 1);
    EXPECT_EQ(host.count(SoundHintAbort), 0);
    EXPECT_EQ(view.screenMode, ModeGame);
}

TEST_F(HintTest, SoundsOffPlaysNoHintSounds)
{
    setBoard(TypeBasic, firstPathExample);
    game.soundsOn = false;
    slot.requestHint();
    // With sounds on, this same move plays the abort sound.
    play(mv(4, 0, 4, 1));
    slot.advanceHint();
    EXPECT_TRUE(host.sounds.empty());
}
