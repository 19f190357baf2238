/*
 * Checks how solved, abandoned and tournament games turn into bonuses and stored statistics. The
 * fixture tests drive a Game directly: they set the board, move count and seconds, trigger the win
 * by CheckCompletion or WinByMove, then read the bonus fields and the keys through Stat, where -1
 * stands for a key not yet written. A win in a single game is recorded at once under its size and
 * type. Wins in a series collect in the tournament object and reach the store with its last game,
 * while a loss is recorded immediately. LeaveWinScreen has to follow a series win before the next
 * game's size and type are in place.
 */
#include "GameTestSupport.h"

#include <climits>
#include <cmath>

TEST_F(GameTest, WinBonusesAndFirstStatistics)
{
    // One finished game and the figures it must yield. The bonuses stand in the order basic, time,
    // moves here, unlike the basic, moves, time of the tournament totals.
    struct Case {
        unsigned n;
        int type;
        int moves;
        int seconds;
        int basic, time, movesBonus;
        // The stored score is truncated once, after adding the unrounded bonuses, so it can exceed
        // the sum of the three shown. For size 7 FIXED, 845.6 + 347.3 + 347.3 = 1540.2 is stored
        // as 1540, while 845 + 347 + 347 gives 1539.
        long score;
        std::string prefix;
    };
    const std::vector<Case> cases = {
        // A win in 0 recorded seconds divides by 1.
        {5, TypeBasic, 10, 0, 300, 13500, 450, 14250, "/DV5/BASIC/"},
        {7, TypeFixed, 100, 200, 845, 347, 347, 1540, "/DV7/FIXED/"},
        {3, TypeHidden, 3, 5, 144, 24, 48, 216, "/DV3/HIDDEN/"},
        // No moves counted: divides by 1 as well.
        {3, TypeBasic, 0, 1, 120, 140, 140, 400, "/DV3/BASIC/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prefix);
        game->gameType = c.type;
        game->NewGame(c.n);
        game->dirty = true;
        // An undo entry and the dirty flag are planted so that the checks below prove the win
        // clears both.
        game->undoStack.push_back(game->board);
        // Placing the goal board directly plays no move, so the move count and seconds scored are
        // exactly those of the case.
        game->board = game->goalBoard;
        game->moveCount = c.moves;
        game->elapsedSeconds = c.seconds;
        // Drops sounds from the deal and from earlier cases, so that the count of 1 below belongs
        // to this win.
        host.sounds.clear();
        EXPECT_TRUE(game->CheckCompletion(false));
        EXPECT_EQ(game->basicBonus, c.basic);
        EXPECT_EQ(game->timeBonus, c.time);
        EXPECT_EQ(game->movesBonus, c.movesBonus);
        EXPECT_TRUE(game->won);
        EXPECT_FALSE(game->dirty);
        EXPECT_EQ(host.view.screenMode, ModeBonus);
        EXPECT_TRUE(game->undoStack.empty());
        EXPECT_EQ(host.count(SoundWin), 1);
        EXPECT_EQ(Stat(c.prefix + "TotalWins"), 1);
        EXPECT_EQ(Stat(c.prefix + "BestWin"), c.score);
        // Each case has its own size and type, hence its own keys, so this is a first win and the
        // average equals the score.
        EXPECT_EQ(Stat(c.prefix + "AverageWin"), c.score);
    }
}

// With true as its argument CheckCompletion still reports a solved board, but it neither marks the
// game won nor writes a statistic.
TEST_F(GameTest, QuietCheckNeverScores)
{
    game->NewGame(3);
    game->board = game->goalBoard;
    EXPECT_TRUE(game->CheckCompletion(true));
    EXPECT_FALSE(game->won);
    EXPECT_EQ(Stat("/DV3/BASIC/TotalWins"), -1);
}

TEST_F(GameTest, AbandonedGameScoresZeroInTheAverage)
{
    game->playerName = "BOB";
    game->NewGame(5);
    config->Write("BOB/DV5/BASIC/TotalWins", 1L);
    // One win averaging 500 and one loss counted as 0 give 500 / 2 = 250.
    config->Write("BOB/DV5/BASIC/AverageWin", 500L);
    game->PlayMove(Move::Row(0, 1));
    // Asking for the size already in play still abandons the current game and counts the loss.
    game->ChangeSize(5);
    EXPECT_EQ(Stat("BOB/DV5/BASIC/TotalLoses"), 1);
    EXPECT_EQ(Stat("BOB/DV5/BASIC/AverageWin"), 250);
    EXPECT_EQ(Stat("BOB/DV5/BASIC/TotalWins"), 1);
    // The other player's statistics are apart.
    EXPECT_EQ(Stat("/DV5/BASIC/TotalLoses"), -1);
}

TEST_F(GameTest, ParStartsFromTheDealsShiftsAndOnlyImproves)
{
    for (unsigned n : {3u, 5u, 7u}) {
        game->gameType = TypeBasic;
        game->NewGame(n);
        int shifts = 0;
        // An amount that wraps to 0 leaves its line where it was, so such a deal move adds nothing
        // to the par.
        for (const Move& m : game->scrambleMoves)
            shifts += WrapIndex(m.amount, static_cast<int>(n)) != 0 ? 1 : 0;
        EXPECT_EQ(game->par, shifts) << n;
        EXPECT_GT(game->par, 0) << n;
        // Undoing the deal's shifts solves the board in that many moves, but a shorter way may
        // exist, so this par is only an upper bound.
        EXPECT_FALSE(game->parProven);
    }
    // Zen deals and FIXED's locked lines leave the par to the planner.
    for (int type : {TypeZen, TypeFixed}) {
        game->gameType = type;
        game->NewGame(5);
        EXPECT_EQ(game->par, 0) << type;
    }

    // The par and its proof before a NotePar call, the solution length reported to it, and what
    // must remain. A par of 0 means none is known, and a reported length of 0 is ignored even when
    // marked proven.
    struct Case {
        int par;
        bool proven;
        int moves;
        bool provenNow;
        int expected;
        bool expectedProven;
    };
    const Case cases[] = {
        {0, false, 7, false, 7, false}, // the first known
        {9, false, 8, false, 8, false}, // shorter
        {9, false, 10, true, 9, false}, // longer: kept
        {9, false, 9, true, 9, true},   // the same, now proven
        {8, true, 8, false, 8, true},   // a proof is not lost
        {9, false, 0, true, 9, false},  // nothing planned
    };
    for (const Case& c : cases) {
        game->par = c.par;
        game->parProven = c.proven;
        game->NotePar(c.moves, c.provenNow);
        EXPECT_EQ(game->par, c.expected) << c.par << " " << c.moves;
        EXPECT_EQ(game->parProven, c.expectedProven) << c.par << " " << c.moves;
    }
}

TEST_F(GameTest, WinsAtParAreCountedUnderAKeyOfTheirOwn)
{
    // The cases share one set of keys, so atPar is the running count after each win, not the
    // result of that win alone.
    struct Case {
        int par;
        int moves; // with the winning move
        long atPar;
    };
    const Case cases[] = {
        {0, 1, -1}, // no par known: not written
        {1, 1, 1},  // at par
        {1, 2, 1},  // over par: the count stays
        {3, 2, 2},  // under an "at most" par
    };
    for (const Case& c : cases) {
        game->NewGame(3);
        // Set after NewGame, which works out a par of its own for the deal.
        game->par = c.par;
        // WinByMove plays one counted move, so starting one short makes the win land on c.moves.
        game->moveCount = c.moves - 1;
        WinByMove();
        EXPECT_TRUE(game->won);
        EXPECT_EQ(Stat("/DV3/BASIC/WinsAtPar"), c.atPar) << c.par << " " << c.moves;
        game->LeaveWinScreen();
    }
    // All four wins count here, including the one without a known par.
    EXPECT_EQ(Stat("/DV3/BASIC/TotalWins"), 4);
    game->ResetStatistics();
    // A reset leaves the key in place with 0; a removed key would read -1.
    EXPECT_EQ(Stat("/DV3/BASIC/WinsAtPar"), 0);

    // A series keeps its statistics by its own prefix, not by size and type.
    game->StartSameLevelTournament(3);
    // A par of 5 puts the one-move win within par, so the unchanged 0 below comes from the series
    // prefix and not from a slow win.
    game->par = 5;
    WinByMove();
    EXPECT_EQ(Stat("/DV3/BASIC/WinsAtPar"), 0);
}

TEST(Tournament, SeriesAndPrefixes)
{
    SameLevelTournament level(5);
    EXPECT_EQ(level.kindLetter, 'l');
    EXPECT_EQ(level.games, (std::vector<std::pair<unsigned, int>>{
                               {5, TypeBasic}, {5, TypeHidden}, {5, TypeFixed}, {5, TypeZen}}));
    EXPECT_EQ(level.statisticsPrefix(), "TOURNAMENT/DV5/");

    SameDifficultyTournament zen(TypeZen);
    EXPECT_EQ(zen.kindLetter, 'd');
    EXPECT_EQ(zen.games,
              (std::vector<std::pair<unsigned, int>>{{3, TypeZen}, {5, TypeZen}, {7, TypeZen}}));
    EXPECT_EQ(zen.statisticsPrefix(), "TOURNAMENT/ZEN/");
    // A type number without a name leaves that part of the prefix empty.
    EXPECT_EQ(SameDifficultyTournament(2).statisticsPrefix(), "TOURNAMENT//");
    EXPECT_EQ(zen.current, 0u);
    EXPECT_EQ(zen.basicTotal + zen.movesTotal + zen.timeTotal, 0);
}

TEST(Tournament, WinsAddUpAndTheSeriesStartsOverAfterItsLastGame)
{
    SameDifficultyTournament series(TypeBasic);
    // Each sum is truncated toward zero; absurd bonuses stop at the int range.
    series.AddWin(10.9, -3.7, 5.5);
    EXPECT_EQ((std::vector<int>{series.basicTotal, series.movesTotal, series.timeTotal}),
              (std::vector<int>{10, -3, 5}));
    // 10 + 0.5 truncates back to 10, so small fractions never build up. A sum that is not a number
    // becomes 0, which also discards the 5 collected before.
    series.AddWin(0.5, 1e30, std::nan(""));
    EXPECT_EQ((std::vector<int>{series.basicTotal, series.movesTotal, series.timeTotal}),
              (std::vector<int>{10, INT_MAX, 0}));
    // The 10L makes the addition run in long, as the sum is beyond the range of int.
    EXPECT_EQ(series.Result(), 10L + INT_MAX);

    for (unsigned game = 0; game < 3; ++game) {
        EXPECT_EQ(series.current, game);
        EXPECT_EQ(series.AtLastGame(), game == 2);
        series.Advance();
    }
    // Past the last game: back to the first, with nothing carried over.
    EXPECT_EQ(series.current, 0u);
    EXPECT_EQ(series.Result(), 0);
}

TEST_F(GameTest, SameLevelTournamentRecordsOnlyItsTotal)
{
    // A game of another size comes first, so that size 5 in the loop can only come from starting
    // the tournament.
    game->NewGame(3);
    game->StartSameLevelTournament(5);
    ASSERT_TRUE(game->tournamentActive);
    const std::vector<int> order = {TypeBasic, TypeHidden, TypeFixed, TypeZen};
    int basic = 0, moves = 0, time = 0;
    for (size_t i = 0; i < order.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(game->boardSize, 5u);
        EXPECT_EQ(game->gameType, order[i]);
        EXPECT_EQ(game->StatisticsPrefix(), "TOURNAMENT/DV5/");
        game->elapsedSeconds = 30;
        WinByMove();
        ASSERT_TRUE(game->won);
        if (i + 1 < order.size()) {
            EXPECT_EQ(Stat("/TOURNAMENT/DV5/TotalWins"), -1);
            // The series moves on at the win itself, while the size and type of the game in play
            // change only with LeaveWinScreen.
            EXPECT_EQ(game->tournament->current, i + 1);
            // Kept for the last round: that win resets the tournament's totals, so they could not
            // be read afterwards.
            basic = game->tournament->basicTotal;
            moves = game->tournament->movesTotal;
            time = game->tournament->timeTotal;
            EXPECT_FALSE(game->tournamentFinished);
        } else {
            // The bonus screen shows the totals; the series is already back at game 0.
            EXPECT_GT(game->basicBonus, basic);
            EXPECT_GT(game->movesBonus, moves);
            EXPECT_GT(game->timeBonus, time);
            EXPECT_TRUE(game->tournamentFinished);
            EXPECT_EQ(game->tournament->current, 0u);
            EXPECT_EQ(game->tournament->basicTotal, 0);
            EXPECT_EQ(game->tournament->movesTotal, 0);
            EXPECT_EQ(game->tournament->timeTotal, 0);
            EXPECT_TRUE(game->tournamentActive);
            // After the last win the bonus fields hold the totals of the whole series, so their
            // sum is the one score recorded for it.
            const long total = game->basicBonus + game->movesBonus + game->timeBonus;
            EXPECT_EQ(Stat("/TOURNAMENT/DV5/TotalWins"), 1);
            EXPECT_EQ(Stat("/TOURNAMENT/DV5/BestWin"), total);
            EXPECT_EQ(Stat("/TOURNAMENT/DV5/AverageWin"), total);
        }
        EXPECT_EQ(Stat("/DV5/" + GameTypeName(order[i]) + "/TotalWins"), -1);
        game->LeaveWinScreen();
    }
    EXPECT_FALSE(game->tournamentFinished);
    // The series is still selected, and leaving the final win screen deals its first game again.
    EXPECT_EQ(game->gameType, TypeBasic);
}

// A 3 x 3 series worked by hand. F is 12 (N per complete path) and ZEN counts one per
// path (4); M = trunc(2.4 / moves * 0.5 * F), T = trunc(2.4 / seconds * 0.5 * F); each
// total is trunc(total + multiplier * bonus), so FIXED's 15.1 drops fractions.
TEST_F(GameTest, TournamentTotalsAddUpTheSeriesAsWorkedByHand)
{
    struct Win {
        int type;
        int moves;
        int seconds;
        // Running totals after this win, cut to whole numbers each time. FIXED brings the moves
        // total to 208 + 105.7 = 313.7, kept as 313, so ZEN's 40 makes 353.
        int basicTotal, movesTotal, timeTotal;
    };
    const std::vector<Win> series = {
        // M 4, T 7: 10 x 12, 10 x 4, 10 x 7.
        {TypeBasic, 3, 2, 120, 40, 70},
        // M 14, T 14: + 12 x 12, 12 x 14, 12 x 14.
        {TypeHidden, 1, 1, 264, 208, 238},
        // M 7, T 3: + 181.2, 105.7, 45.3.
        {TypeFixed, 2, 4, 445, 313, 283},
        // F 4, M 4, T 4: + 40 each.
        {TypeZen, 1, 1, 485, 353, 323},
    };
    game->StartSameLevelTournament(3);
    for (size_t i = 0; i < series.size(); ++i) {
        const Win& w = series[i];
        SCOPED_TRACE(i);
        ASSERT_EQ(game->gameType, w.type);
        game->dirty = true;
        game->board = game->goalBoard;
        game->moveCount = w.moves;
        game->elapsedSeconds = w.seconds;
        ASSERT_TRUE(game->CheckCompletion(false));
        // The card shows the running totals.
        EXPECT_EQ(game->basicBonus, w.basicTotal);
        EXPECT_EQ(game->movesBonus, w.movesTotal);
        EXPECT_EQ(game->timeBonus, w.timeTotal);
        // The last win has already set the tournament's own totals back to 0, so only the bonus
        // fields can be compared then.
        if (i + 1 < series.size()) {
            EXPECT_EQ(game->tournament->basicTotal, w.basicTotal);
            EXPECT_EQ(game->tournament->movesTotal, w.movesTotal);
            EXPECT_EQ(game->tournament->timeTotal, w.timeTotal);
        }
        host.view.screenMode = ModeGame;
        game->LeaveWinScreen();
    }
    EXPECT_EQ(Stat("/TOURNAMENT/DV3/TotalWins"), 1);
    EXPECT_EQ(Stat("/TOURNAMENT/DV3/BestWin"), 485 + 353 + 323);
    EXPECT_EQ(Stat("/TOURNAMENT/DV3/AverageWin"), 485 + 353 + 323);
}

// A loss leaves the series at the same game with its size and type, and is stored at once under
// the series prefix instead of waiting for the end.
TEST_F(GameTest, LostTournamentGameIsReplayed)
{
    game->StartSameDifficultyTournament(TypeHidden);
    EXPECT_EQ(game->boardSize, 3u);
    EXPECT_EQ(game->gameType, TypeHidden);
    WinByMove();
    game->LeaveWinScreen();
    ASSERT_EQ(game->tournament->current, 1u);
    EXPECT_EQ(game->boardSize, 5u);

    game->PlayMove(Move::Row(0, 1));
    game->ChangeSize(7); // the tournament decides the size
    EXPECT_EQ(game->boardSize, 5u);
    EXPECT_EQ(game->gameType, TypeHidden);
    EXPECT_EQ(game->tournament->current, 1u);
    EXPECT_EQ(Stat("/TOURNAMENT/HIDDEN/TotalLoses"), 1);
    EXPECT_EQ(Stat("/DV5/HIDDEN/TotalLoses"), -1);
}

// The loss has to be counted before the statistics prefix changes. Were the switch made first, the
// abandoned 5 x 5 game would appear under TOURNAMENT/DV3, and on the way back the series loss
// under DV7/ZEN.
TEST_F(GameTest, LeavingAGameForATournamentOrBackCountsUnderTheGameLeft)
{
    game->NewGame(5);
    game->PlayMove(Move::Row(0, 1));
    game->StartSameLevelTournament(3);
    EXPECT_EQ(Stat("/DV5/BASIC/TotalLoses"), 1);
    EXPECT_EQ(Stat("/TOURNAMENT/DV3/TotalLoses"), -1);

    game->PlayMove(Move::Row(0, 1));
    game->StartSingleGame(2010, 2024);
    EXPECT_FALSE(game->tournamentActive);
    EXPECT_EQ(game->boardSize, 7u);
    EXPECT_EQ(game->gameType, TypeZen);
    EXPECT_EQ(Stat("/TOURNAMENT/DV3/TotalLoses"), 1);
    EXPECT_EQ(Stat("/DV7/ZEN/TotalLoses"), -1);
}

TEST(FormatClock, HoursMinutesSeconds)
{
    // 3725 is 3600 + 2 x 60 + 5. Hours neither wrap at a day nor stop at two digits: 360000 / 3600
    // gives 100.
    const std::vector<std::pair<int, std::string>> cases = {{0, "00:00:00"},
                                                            {59, "00:00:59"},
                                                            {3600, "01:00:00"},
                                                            {3725, "01:02:05"},
                                                            {360000, "100:00:00"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(FormatClock(seconds), text) << seconds;
}
