/*
 * Follows a saved game from record to text, into the settings store and back into a game. The
 * first test fixes the text layout of SavedGameRecord; the others save through the game, restart
 * it and load, comparing the text before and after. A large table of edited texts checks that a
 * damaged game is refused as a whole, kept aside in a file and replaced by a fresh 3 x 3 deal. The
 * last tests cover the limits of the counters and the tournament record at each stage of a series.
 */
#include "GameTestSupport.h"
#include "GoalBoard.h"
#include "SavedGameRecord.h"

#include <sstream>

namespace {

// Splits without keeping the line ends; Join puts one after every line, so a text that ends in a
// line end comes back unchanged.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::string Join(const std::vector<std::string>& lines)
{
    std::string text;
    for (const auto& line : lines)
        text += line + "\n";
    return text;
}

} // namespace

TEST(SavedGameRecord, TextLayoutReadsBackAsWritten)
{
    SavedGameRecord record;
    record.boardSize = 3;
    record.goalBoard = MakeGoalBoard(3);
    record.startBoard = record.goalBoard;
    record.board = record.goalBoard;
    // Only the current board is turned, so the expected text shows the order of the three
    // matrices: goal, current board, start board. Rows are written last first, which is why the
    // turned row 0, 2 1 3 become 3 2 1, closes the second matrix.
    record.board.rotateRow(1, 0);
    record.elapsedSeconds = 7;
    record.moveCount = 2;
    // Only a HIDDEN game writes its hidden cells, only a series its record.
    record.hiddenCells = {{0, 1}, {2, 0}};
    record.kindLetter = 'l';
    const std::string goal = "3 1 2 \n4 0 4 \n2 1 3 \n";
    // After the matrices come the seconds, the moves, the game type and the tournament flag. The
    // hidden cells and the kind letter set above are left out, as this is neither a HIDDEN game
    // nor part of a series.
    EXPECT_EQ(record.text(),
              "3\n3\n" + goal + "\n3\n3 1 2 \n4 0 4 \n3 2 1 \n\n3\n" + goal + "\n7\n2\n0\n0\n");

    record.gameType = TypeHidden;
    record.tournamentActive = true;
    record.current = 1;
    record.basicTotal = 10;
    record.movesTotal = 20;
    record.timeTotal = 30;
    const std::string text = record.text();
    // The same ending with both optional parts: type 4, two hidden cells with their count in
    // front, flag 1, then the kind letter, the place in the series and the three totals.
    EXPECT_TRUE(text.ends_with("\n7\n2\n4\n2\n0 1\n2 0\n1\nl 1 10 20 30 \n")) << text;

    SavedGameRecord read;
    ASSERT_TRUE(read.parse(text));
    EXPECT_EQ(read.text(), text);
    EXPECT_TRUE(read.board.equals(record.board));
    EXPECT_EQ(read.hiddenCells, record.hiddenCells);
    EXPECT_EQ((std::vector<int>{read.gameType, read.moveCount, read.elapsedSeconds,
                                static_cast<int>(read.current), read.basicTotal}),
              (std::vector<int>{TypeHidden, 2, 7, 1, 10}));
}

// The first game of a same-level series is won to reach the second, which is HIDDEN, so the saved
// text carries both hidden cells and a series record.
TEST_F(GameTest, SaveAndLoadRestoreAHiddenTournamentGame)
{
    game->playerName = "ZOE";
    game->StartSameLevelTournament(5);
    WinByMove();
    game->LeaveWinScreen();
    ASSERT_EQ(game->gameType, TypeHidden);
    for (int i = 0; i < 3; ++i) {
        game->PlayMove(Move::Column(i, 1));
    }
    game->elapsedSeconds = 42;
    // Makes sure the three column moves did not happen to solve the board, which would save a
    // finished game instead of one in play.
    ASSERT_FALSE(game->CheckCompletion(true));
    const Matrix board = game->board;
    const Matrix start = game->startBoard;
    const auto hidden = game->hiddenCells;
    const int basic = game->tournament->basicTotal;
    game->SaveGame();
    EXPECT_FALSE(game->dirty);
    const std::string text = game->SavedGameText();

    Restart();
    game->playerName = "ZOE";
    EXPECT_TRUE(game->HasSavedGame());
    game->LoadGame();
    EXPECT_EQ(game->boardSize, 5u);
    EXPECT_EQ(game->gameType, TypeHidden);
    EXPECT_TRUE(game->board.equals(board));
    EXPECT_TRUE(game->startBoard.equals(start));
    EXPECT_EQ(game->hiddenCells, hidden);
    EXPECT_EQ(game->moveCount, 3);
    EXPECT_EQ(game->elapsedSeconds, 42);
    ASSERT_TRUE(game->tournamentActive);
    EXPECT_EQ(game->tournament->kindLetter, 'l');
    EXPECT_EQ(game->tournament->current, 1u);
    EXPECT_EQ(game->tournament->basicTotal, basic);
    EXPECT_EQ(game->StatisticsPrefix(), "TOURNAMENT/DV5/");
    // The undo history is not part of the saved text, so a loaded game starts without one.
    EXPECT_TRUE(game->undoStack.empty());
    EXPECT_FALSE(game->dirty);
    EXPECT_EQ(game->SavedGameText(), text);
    // Saving again, even twice, must store the same text: loading and saving may not alter the
    // game.
    game->SaveGame();
    game->SaveGame();
    wxString stored;
    config->Read("ZOE/OldGameData", &stored);
    EXPECT_EQ(std::string(stored.utf8_str()), text);

    // Another player has no saved game.
    game->playerName = "MAX";
    EXPECT_FALSE(game->HasSavedGame());
}

TEST_F(GameTest, LoadingAZenGameKeepsTheSavedBoard)
{
    game->StartSameDifficultyTournament(TypeZen);
    game->PlayMove(Move::Row(0, 1));
    const Matrix board = game->board;
    game->SaveGame();
    Restart();
    game->LoadGame();
    EXPECT_EQ(game->gameType, TypeZen);
    EXPECT_TRUE(game->board.equals(board));
    EXPECT_EQ(game->tournament->kindLetter, 'd');
    // The text holds only the kind letter and the place in the series, so the list of games has to
    // be rebuilt on loading, here from the ZEN type of the saved game.
    EXPECT_EQ(game->tournament->games.front().second, TypeZen);
}

// With nothing stored, LoadGame deals a new game: the size falls back from 7 to 3, the game type
// stays, and the board is not already solved.
TEST_F(GameTest, NoSavedGameDealsANewGameOfSizeThree)
{
    game->gameType = TypeFixed;
    game->NewGame(7);
    game->LoadGame();
    EXPECT_EQ(game->boardSize, 3u);
    EXPECT_EQ(game->gameType, TypeFixed);
    EXPECT_FALSE(game->CheckCompletion(true));
}

// Winning scores the game and moves the series on at once, so the text saved here holds a solved
// board beside a record that already points to game 1. Loading must recognise the board as
// complete without treating it as a new win, or the totals would be added twice.
TEST_F(GameTest, GameSavedOnItsWinScreenIsNotScoredAgain)
{
    game->StartSameLevelTournament(3);
    WinByMove();
    ASSERT_EQ(game->tournament->current, 1u);
    const int total = game->tournament->basicTotal;
    game->SaveGame();
    Restart();
    game->LoadGame();
    EXPECT_TRUE(game->boardComplete);
    EXPECT_FALSE(game->won);
    EXPECT_EQ(game->tournament->current, 1u);
    EXPECT_EQ(game->tournament->basicTotal, total);
}

TEST_F(GameTest, DamagedSavedGamesAreRefusedWhole)
{
    // Whole games of the sizes the game data has no pictures for.
    std::vector<std::string> noPictures;
    // The game deals these sizes and writes them out, yet loading has to refuse them.
    for (unsigned n : {11u, 13u}) {
        game->NewGame(n);
        ASSERT_EQ(game->boardSize, n);
        noPictures.push_back(game->SavedGameText());
    }

    game->StartSameDifficultyTournament(TypeHidden);
    game->PlayMove(Move::Row(0, 1));
    const std::string valid = game->SavedGameText();
    const auto lines = Lines(valid);
    ASSERT_EQ(lines.size(), 24u) << valid;
    ASSERT_EQ(lines[18], "4");

    auto replaced = [&](size_t index, const std::string& line) {
        auto copy = lines;
        copy[index] = line;
        return Join(copy);
    };
    auto edited = [&](const std::vector<std::pair<size_t, std::string>>& edits) {
        auto copy = lines;
        for (const auto& [index, line] : edits)
            copy[index] = line;
        return Join(copy);
    };
    // A third hidden cell that is neither of the two nor the centre.
    std::string third;
    // The centre and the two cells already listed are passed over, because each would be refused
    // by a rule of its own and the case would no longer test the count.
    for (int r = 0; r < 3 && third.empty(); ++r)
        for (int c = 0; c < 3 && third.empty(); ++c) {
            const std::string cell = std::to_string(r) + " " + std::to_string(c);
            if (cell != "1 1" && cell != lines[20] && cell != lines[21])
                third = cell;
        }
    // The first goal row is 3 1 2, so this keeps the same tiles in another order: counting tiles
    // would not notice it, only comparing with the real goal does.
    std::string swappedGoal = replaced(2, "1 3 2 ");
    // Each case spoils one thing in a valid text. 4294967299 is 2^32 + 3, which would pass for
    // size 3 if it were cut to 32 bits. In the cases with too few or too many hidden cells the
    // count agrees with the cells listed, so the number of cells itself is what must be refused.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"empty", ""},
        {"size 4", replaced(0, "4")},
        {"size 9", replaced(0, "9")},
        {"size 0", replaced(0, "0")},
        {"negative size", replaced(0, "-3")},
        {"size beyond 32 bits", replaced(0, "4294967299")},
        {"size not a number", replaced(0, "three")},
        {"matrix of another size", replaced(1, "5")},
        {"huge matrix size", replaced(6, "100000")},
        {"tile code out of range", replaced(7, "9 0 1 ")},
        {"negative tile code", replaced(8, "-1 2 3 ")},
        {"two yin-yangs", replaced(12, "0 0 1 ")},
        {"goal that is not the goal", swappedGoal},
        {"number with letters", replaced(16, "12abc")},
        {"unknown game type", replaced(18, "2")},
        {"absurd hidden count", replaced(19, "1000000")},
        {"negative hidden count", replaced(19, "-1")},
        {"hidden cell off the board", replaced(20, "3 0")},
        {"hidden cell negative", replaced(21, "0 -1")},
        {"tournament flag 2", replaced(22, "2")},
        {"unknown tournament kind", replaced(23, "x 0 0 0 0 ")},
        {"game past the series", replaced(23, "d 3 0 0 0 ")},
        {"total beyond int", replaced(23, "d 0 99999999999 0 0 ")},
        {"missing total", replaced(23, "d 0 0 0 ")},
        {"missing last line", valid.substr(0, valid.size() - lines[23].size() - 1)},
        {"extra token", valid + "7\n"},
        {"negative moves", replaced(17, "-5")},
        {"moves at the largest int", replaced(17, "2147483647")},
        {"moves beyond the counter", replaced(17, std::to_string(kMostMoves + 1))},
        {"seconds at the largest int", replaced(16, "2147483647")},
        {"seconds beyond the clock", replaced(16, std::to_string(kMostSeconds + 1))},
        {"negative total", replaced(23, "d 0 0 -1 0 ")},
        {"size 11, no pictures", noPictures[0]},
        {"size 13, no pictures", noPictures[1]},
        {"hidden cell at the yin-yang's place", replaced(20, "1 1")},
        {"same hidden cell twice", replaced(21, lines[20])},
        {"one hidden cell too few", edited({{19, "1"}, {21, ""}})},
        {"one hidden cell too many", edited({{19, "3"}, {21, lines[21] + "\n" + third}})},
        {"no hidden cells", edited({{19, "0"}, {20, ""}, {21, ""}})},
        // The series of 3 x 3, 5 x 5 and 7 x 7 HIDDEN games is at 7 x 7, after 5 x 5.
        {"same-difficulty record of another size", replaced(23, "d 2 0 0 0 ")},
        // BASIC, HIDDEN, FIXED, ZEN on 3 x 3: at BASIC, after ZEN.
        {"same-level record of another type", replaced(23, "l 0 0 0 0 ")},
        {"same-level game past the series", replaced(23, "l 4 0 0 0 ")},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        config->Write("/OldGameData", wxString::FromUTF8(text.c_str()));
        Restart();
        // The damaged texts based on the valid one hold a HIDDEN tournament game. Starting from
        // FIXED outside a series shows whether any part of them was taken over before the refusal.
        game->gameType = TypeFixed;
        game->LoadGame();
        EXPECT_EQ(game->boardSize, 3u);
        EXPECT_EQ(game->gameType, TypeFixed);
        EXPECT_FALSE(game->tournamentActive);
        EXPECT_EQ(game->moveCount, 0);
        EXPECT_FALSE(game->CheckCompletion(true));
        // A proper 3 x 3 deal: one yin-yang and two tiles of each code from 1 to 4, nine in all.
        EXPECT_EQ(TileCounts(game->board), (std::vector<int>{1, 2, 2, 2, 2}));
        // Kept aside byte for byte beside the settings and told once; the store no longer
        // offers it.
        ASSERT_EQ(host.refusedSavedGames.size(), 1u);
        const std::string keptAs = host.refusedSavedGames[0];
        EXPECT_TRUE(keptAs.starts_with(dir.file("store.conf.saved-game.damaged-"))) << keptAs;
        EXPECT_EQ(ReadFile(keptAs), text);
        EXPECT_FALSE(game->HasSavedGame());
        // A second load finds nothing stored, so it must not report the same damaged game again.
        game->LoadGame();
        EXPECT_EQ(host.refusedSavedGames.size(), 1u);
        // Emptied for the next case, which again expects exactly one report.
        host.refusedSavedGames.clear();
        std::filesystem::remove(keptAs);
    }

    // The untouched value still loads, and so do the largest counters the game shows.
    for (const std::string& text : {valid, replaced(16, std::to_string(kMostSeconds)),
                                    replaced(17, std::to_string(kMostMoves))}) {
        config->Write("/OldGameData", wxString::FromUTF8(text.c_str()));
        Restart();
        game->LoadGame();
        // Comparing the whole text shows that no field was lost or clamped. The two limits are
        // accepted here, while one more of either is refused in the table above.
        EXPECT_EQ(game->SavedGameText(), text);
    }
    EXPECT_TRUE(host.refusedSavedGames.empty());
}

TEST_F(GameTest, MoveCounterStopsAtItsLargestValue)
{
    game->NewGame(3);
    game->moveCount = kMostMoves - 1;
    // The first move reaches the limit and the other two must leave the counter there. A larger
    // count would be refused on loading, and the player would lose the game.
    for (int i = 0; i < 3; ++i)
        game->PlayMove(Move::Row(0, i % 2 == 0 ? 1 : -1));
    EXPECT_EQ(game->moveCount, kMostMoves);
    // Saved at the limit, it loads again.
    game->SaveGame();
    Restart();
    game->LoadGame();
    EXPECT_EQ(game->moveCount, kMostMoves);
    EXPECT_TRUE(host.refusedSavedGames.empty());
}

// The tournament records the game writes load: during a game, and on the win screen, where
// the series has moved on past the game shown (or started again after its last game).
TEST_F(GameTest, EveryTournamentRecordTheGameWritesLoads)
{
    game->StartSameLevelTournament(3);
    for (unsigned played = 0; played < 4; ++played) {
        SCOPED_TRACE(played);
        for (bool onWinScreen : {false, true}) {
            if (onWinScreen)
                WinByMove();
            ASSERT_EQ(game->won, onWinScreen);
            // During a game this equals played. On the win screen it is one further, and 0 after
            // the fourth game, so the record and the board shown belong to different games.
            const unsigned current = game->tournament->current;
            const int type = game->gameType;
            const std::string text = game->SavedGameText();
            game->SaveGame();
            // The loop goes on with the loaded game, so the win that follows is made on a restored
            // board and record.
            Restart();
            game->LoadGame();
            EXPECT_EQ(game->SavedGameText(), text);
            ASSERT_TRUE(game->tournamentActive);
            EXPECT_EQ(game->tournament->current, current);
            EXPECT_EQ(game->gameType, type);
            EXPECT_EQ(game->boardComplete, onWinScreen);
        }
        // Loaded from the win screen, the game shows solved; the next one is dealt as
        // from the win screen.
        game->ChangeSize(3);
    }
    // Four games played and the series is back at its start.
    EXPECT_EQ(game->tournament->current, 0u);
}
