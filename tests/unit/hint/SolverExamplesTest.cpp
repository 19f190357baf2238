/*
 * Plays fixed boards through the hint slot and checks the plan, the marks, the trace text and the
 * resulting board. A request plans a list of moves and logs it, following plays them one by one,
 * and a peek after the last move drops the hint, so marks and counters are read before that peek.
 * One test chains three hints, each starting from the board the last one left. The final test
 * calls the free cell search directly.
 */
#include "HintTestSupport.h"
#include "OstaleStaze.h"
#include "PrvaStaza.h"
#include "ZadnjaStaza.h"

using namespace hinttest;
using hint::HintMove;

namespace {

// A request logs one flag per path before it plans, six on a five by five board; ne marks an
// incomplete path and da a complete one.
const std::string allOpen5 =
    "staza[0] : ne\nstaza[1] : ne\nstaza[2] : ne\nstaza[3] : ne\nstaza[4] : ne\nstaza[5] : ne\n";

} // namespace

TEST_F(HintTest, FirstPathExampleIsPlannedTracedAndFollowed)
{
    setBoard(TypeBasic,
             {{1, 2, 4, 1, 3}, {4, 6, 2, 6, 3}, {6, 4, 0, 3, 2}, {5, 3, 5, 6, 4}, {5, 1, 1, 2, 5}});
    slot.requestHint();
    const hint::Hint& h = slot.currentHint();
    ASSERT_NE(dynamic_cast<const hint::PrvaStaza*>(&h), nullptr);
    // A move slides a whole row or column, wrapping at the edge, by the distance between its two
    // cells. The first turns row 0 from 1 2 4 1 3 into 1 3 1 2 4, which fills (0,2) and also
    // brings the next 1 to (0,0), where the second move picks it up.
    EXPECT_EQ(moves(), (std::vector<HintMove>{mv(0, 0, 0, 2), mv(0, 0, 1, 0), mv(1, 0, 1, 2),
                                              mv(4, 1, 3, 1), mv(3, 1, 3, 2)}));
    EXPECT_EQ(h.pathIndex(), 0);
    EXPECT_EQ(h.sign(), 0);
    EXPECT_EQ(h.batchSize(), 0);
    EXPECT_EQ(h.pivotCell(), hint::UnsetCell);
    EXPECT_EQ(h.sourceMark(), hint::UnsetCell);
    EXPECT_EQ(traceText(), allOpen5 + "\n\nInicijaliziram \"Hint PrvaStaza\"\n"
                                      "(0,0) -> (0,2)\n(0,0) -> (1,0)\n(1,0) -> (1,2)\n"
                                      "(4,1) -> (3,1)\n(3,1) -> (3,2)\n"
                                      "\n\nNext Move : \n  (0,0) --> (0,2)\n");
    EXPECT_EQ(host.count(SoundHintStart), 1);

    // Cleared so that the text checked below holds only what following the moves logs.
    hint::TraceLog::instance().clear();
    followAll();
    EXPECT_EQ(
        toRows(game.board),
        (Rows{
            {5, 3, 1, 2, 4}, {6, 4, 1, 6, 2}, {4, 3, 0, 3, 2}, {4, 6, 1, 5, 6}, {5, 3, 1, 2, 5}}));
    EXPECT_TRUE(game.pathComplete[0]);
    // The request already logged the first move, so five moves add four announcements and the
    // closing line.
    EXPECT_EQ(traceText(), "Next Move : \n  (0,0) --> (1,0)\nNext Move : \n  (1,0) --> (1,2)\n"
                           "Next Move : \n  (4,1) --> (3,1)\nNext Move : \n  (3,1) --> (3,2)\n"
                           "gotovo...\n");
    EXPECT_EQ(view.screenMode, ModeHint);
    EXPECT_EQ(slot.currentHint().movesConsumed(), 5);

    // The next draw removes the finished hint without a sound.
    EXPECT_FALSE(slot.peekMove().valid);
    EXPECT_EQ(slot.peekHint(), nullptr);
    EXPECT_EQ(view.screenMode, ModeGame);
    EXPECT_EQ(host.count(SoundHintDone), 0);
    EXPECT_EQ(host.count(SoundHintAbort), 0);
}

// The last-path example leaves the board of the aligned example, whose result is the
// board of the cross example: one game, three hints, each chosen by the selection.
TEST_F(HintTest, LastPathThenAlignedThenCrossExamples)
{
    setBoard(TypeBasic,
             {{6, 1, 3, 6, 6}, {4, 2, 3, 2, 1}, {2, 1, 0, 6, 5}, {4, 5, 3, 4, 5}, {2, 4, 3, 1, 5}});
    slot.requestHint();
    ASSERT_NE(dynamic_cast<const hint::ZadnjaStaza*>(&slot.currentHint()), nullptr);
    EXPECT_EQ(slot.currentHint().pathIndex(), 5);
    EXPECT_EQ(slot.currentHint().sign(), 0);
    // Row 2 already has a 1 at (2,1), so three more are brought in. The third move pushes the 3 of
    // the finished centre column from (0,2) to (0,1), and the fifth slides it back.
    EXPECT_EQ(moves(), (std::vector<HintMove>{mv(1, 4, 2, 4), mv(4, 3, 2, 3), mv(0, 1, 0, 0),
                                              mv(0, 0, 2, 0), mv(0, 1, 0, 2)}));
    EXPECT_EQ(traceText(), "staza[0] : da\nstaza[1] : ne\nstaza[2] : ne\nstaza[3] : ne\n"
                           "staza[4] : ne\nstaza[5] : ne\n"
                           "\n\nInicijaliziram \"Hint ZadnjaStaza\"\n"
                           "(1,4) -> (2,4)\n(4,3) -> (2,3)\n(0,1) -> (0,0)\n(0,0) -> (2,0)\n"
                           "(0,1) -> (0,2)\n\n\nNext Move : \n  (1,4) --> (2,4)\n");
    followAll();
    const Rows aligned{
        {6, 4, 3, 6, 5}, {2, 2, 3, 4, 6}, {1, 1, 0, 1, 1}, {4, 5, 3, 6, 5}, {2, 4, 3, 2, 5}};
    EXPECT_EQ(toRows(game.board), aligned);
    EXPECT_FALSE(slot.peekMove().valid);

    // Aligned case for path 1.
    hint::TraceLog::instance().clear();
    slot.requestHint();
    const auto* ostale = dynamic_cast<const hint::OstaleStaze*>(&slot.currentHint());
    ASSERT_NE(ostale, nullptr);
    EXPECT_EQ(ostale->pathIndex(), 1);
    // The sign is one less than the tile code: 5 means the 6s, which are still missing from (1,1)
    // and (4,4) on the main diagonal.
    EXPECT_EQ(ostale->sign(), 5);
    EXPECT_EQ(ostale->batchSize(), 4);
    // Row 1 goes left by three and column 1 down by one, then both are undone. Only three tiles
    // end up elsewhere: the 6 goes from (1,4) to (1,1), the 2 from (1,1) to (0,1) and the 4 from
    // (0,1) to (1,4). The finished row 2 and column 2 come back whole.
    EXPECT_EQ(moves(), (std::vector<HintMove>{mv(1, 4, 1, 1), mv(0, 1, 1, 1), mv(1, 3, 1, 1),
                                              mv(2, 1, 1, 1)}));
    EXPECT_EQ(ostale->pivotCell(), (Cell{1, 1}));
    EXPECT_EQ(ostale->sourceMark(), (Cell{1, 4}));
    EXPECT_EQ(ostale->freeMark(), (Cell{0, 1}));
    EXPECT_EQ(ostale->targetMark(), (Cell{1, 1}));
    EXPECT_EQ(ostale->cornerMark(), hint::UnsetCell);
    EXPECT_EQ(traceText(), "staza[0] : da\nstaza[1] : ne\nstaza[2] : ne\nstaza[3] : ne\n"
                           "staza[4] : ne\nstaza[5] : da\n"
                           " Inicijaliziram hint \"ostale staze\" , staza:1\n"
                           "Odabirem znak 5\n(1,4) :: (1,1)\nN(1,1),C(1,4),L(0,1)\n"
                           "   (1,4) --> (1,1)\n   (0,1) --> (1,1)\n   (1,3) --> (1,1)\n"
                           "   (2,1) --> (1,1)\n(0,3) :: (4,4)\n"
                           "\n\nNext Move : \n  (1,4) --> (1,1)\n");
    followAll();
    EXPECT_EQ(
        toRows(game.board),
        (Rows{
            {6, 2, 3, 6, 5}, {2, 6, 3, 4, 4}, {1, 1, 0, 1, 1}, {4, 5, 3, 6, 5}, {2, 4, 3, 2, 5}}));
    // The marks followed their tiles round the three-tile cycle; the pivot stayed.
    const hint::Hint& done = slot.currentHint();
    EXPECT_EQ(done.sourceMark(), (Cell{1, 1}));
    EXPECT_EQ(done.targetMark(), (Cell{0, 1}));
    EXPECT_EQ(done.freeMark(), (Cell{1, 4}));
    EXPECT_EQ(done.pivotCell(), (Cell{1, 1}));
    EXPECT_EQ(done.movesConsumed(), 4);
    EXPECT_FALSE(slot.peekMove().valid);

    // Cross case, again for path 1.
    hint::TraceLog::instance().clear();
    slot.requestHint();
    EXPECT_EQ(slot.currentHint().pathIndex(), 1);
    // Source (0,3) and target (4,4) share no line, so the turn is made at (4,3), in the source's
    // column and the target's row. The 6 reaches (4,4), the 5 from there lands on (4,3), and the 2
    // from (4,3) on (0,3).
    EXPECT_EQ(moves(), (std::vector<HintMove>{mv(4, 4, 4, 3), mv(0, 3, 4, 3), mv(4, 2, 4, 3),
                                              mv(3, 3, 4, 3)}));
    EXPECT_NE(traceText().find("(0,3) :: (4,4)\nN(4,4), C(0,3), cross(4,3)\n"), std::string::npos);
    EXPECT_EQ(slot.currentHint().pivotCell(), (Cell{4, 3}));
    EXPECT_EQ(slot.currentHint().cornerMark(), (Cell{4, 3}));
    EXPECT_EQ(slot.currentHint().freeMark(), hint::UnsetCell);
    followAll();
    EXPECT_EQ(
        toRows(game.board),
        (Rows{
            {6, 2, 3, 2, 5}, {2, 6, 3, 4, 4}, {1, 1, 0, 1, 1}, {4, 5, 3, 6, 5}, {2, 4, 3, 5, 6}}));
    EXPECT_TRUE(game.pathComplete[1]);
    const hint::Hint& crossed = slot.currentHint();
    EXPECT_EQ(crossed.sourceMark(), (Cell{4, 4}));
    EXPECT_EQ(crossed.targetMark(), (Cell{4, 3}));
    EXPECT_EQ(crossed.cornerMark(), (Cell{0, 3}));
    EXPECT_EQ(crossed.pivotCell(), (Cell{4, 3}));
}

TEST_F(HintTest, ScenarioFourExampleCyclesThreeTilesAndWins)
{
    setBoard(TypeBasic,
             {{1, 4, 5, 3, 2}, {3, 1, 5, 2, 4}, {6, 6, 0, 6, 6}, {4, 2, 5, 1, 4}, {2, 3, 5, 3, 1}});
    slot.requestHint();
    const hint::Hint& h = slot.currentHint();
    EXPECT_EQ(h.pathIndex(), 2);
    EXPECT_EQ(h.sign(), 2);
    EXPECT_EQ(h.batchSize(), 5);
    // Column 4 slides down by one, two and two, a full turn of five, while row 4 goes right by one
    // and back. The 3 moves from (4,3) to (3,4), the 4 there to (1,4), and the 4 from (1,4) to
    // (4,3). As the 4s look alike, only two cells seem to change.
    EXPECT_EQ(moves(), (std::vector<HintMove>{mv(3, 4, 4, 4), mv(4, 3, 4, 4), mv(2, 4, 4, 4),
                                              mv(4, 0, 4, 4), mv(2, 4, 4, 4)}));
    EXPECT_NE(traceText().find("(4,3) :: (3,4)\n\n\nScenario 4:\nN(3,4), C(4,3), L(1,4), S(4,4)\n"
                               "   (3,4) --> (4,4)\n"),
              std::string::npos);
    EXPECT_EQ(h.pivotCell(), (Cell{4, 4}));
    EXPECT_EQ(h.freeMark(), (Cell{1, 4}));
    EXPECT_EQ(h.cornerMark(), (Cell{4, 4}));
    followAll();
    EXPECT_EQ(
        toRows(game.board),
        (Rows{
            {1, 4, 5, 3, 2}, {3, 1, 5, 2, 4}, {6, 6, 0, 6, 6}, {4, 2, 5, 1, 3}, {2, 3, 5, 4, 1}}));
    EXPECT_EQ(h.sourceMark(), (Cell{3, 4}));
    EXPECT_EQ(h.targetMark(), (Cell{1, 4}));
    EXPECT_EQ(h.freeMark(), (Cell{4, 3}));
    // The 1 at the corner is carried round the column but comes home, so this mark is where it
    // began.
    EXPECT_EQ(h.cornerMark(), (Cell{4, 4}));
    EXPECT_TRUE(game.boardComplete); // paths 2 and 3 completed the board
}

TEST_F(HintTest, FreeCellSearchTakesTheNearestAndTheLaterOfEqualOnes)
{
    game.NewGame(7);
    // Side 7 gives eight paths. The first and the last are complete, so their cells do not count
    // as free.
    game.pathComplete.assign(8, false);
    game.pathComplete[0] = game.pathComplete[7] = true;
    {
        // In the calls below, true searches along the row and false along the column.
        hint::OstaleStaze h(hint::positionOf(game), 1);
        EXPECT_EQ(h.findFreeCell({0, 5}, true), (Cell{0, 6}));  // (0,4) and (0,6) both at 1
        EXPECT_EQ(h.findFreeCell({1, 1}, false), (Cell{2, 1})); // (0,1) and (2,1) both at 1
        EXPECT_EQ(h.findFreeCell({2, 2}, true), (Cell{2, 1}));  // (2,3) is on the first path
        EXPECT_EQ(h.findFreeCell({0, 0}, true), (Cell{0, 1}));  // no wrap-around distance
        // The centre cell belongs to no path.
        EXPECT_EQ(h.pathOf({3, 3}), -1);
        game.pathComplete[static_cast<std::size_t>(h.pathOf({0, 6}))] = true;
    }
    hint::OstaleStaze h(hint::positionOf(game), 1);
    EXPECT_EQ(h.findFreeCell({0, 5}, true), (Cell{0, 4})); // (0,6) now on a complete path
}
