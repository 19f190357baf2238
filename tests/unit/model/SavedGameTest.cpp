#include "GameTestSupport.h"

#include <sstream>

namespace {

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

TEST_F(GameTest, SavedGameTextLayout)
{
    game->NewGame(3);
    game->startBoard = game->goalBoard;
    game->board = game->goalBoard;
    game->board.rotateRow(1, 0);
    game->elapsedSeconds = 7;
    game->moveCount = 2;
    const std::string goal = "3 1 2 \n4 0 4 \n2 1 3 \n";
    EXPECT_EQ(game->SavedGameText(),
              "3\n3\n" + goal + "\n3\n3 1 2 \n4 0 4 \n3 2 1 \n\n3\n" + goal + "\n7\n2\n0\n0\n");

    game->gameType = TypeHidden;
    game->hiddenCells = {{2, 0}, {0, 1}};
    game->tournament = std::make_unique<SameLevelTournament>(3);
    game->tournament->current = 2;
    game->tournament->basicTotal = 10;
    game->tournament->movesTotal = -20;
    game->tournament->timeTotal = 30;
    game->tournamentActive = true;
    const std::string text = game->SavedGameText();
    EXPECT_NE(text.find("\n7\n2\n4\n2\n0 1\n2 0\n1\nl 2 10 -20 30 \n"), std::string::npos) << text;
    EXPECT_TRUE(text.ends_with("\n1\nl 2 10 -20 30 \n")) << text;
}

TEST_F(GameTest, SaveAndLoadRestoreAHiddenTournamentGame)
{
    game->playerName = "ZOE";
    game->StartSameLevelTournament(5);
    WinByMove();
    game->LeaveWinScreen();
    ASSERT_EQ(game->gameType, TypeHidden);
    for (int i = 0; i < 3; ++i) {
        game->BeginDrag();
        game->board.rotateColumn(1, i);
        game->EndDrag(false);
    }
    game->elapsedSeconds = 42;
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
    EXPECT_TRUE(game->undoStack.empty());
    EXPECT_FALSE(game->dirty);
    EXPECT_EQ(game->SavedGameText(), text);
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
    game->BeginDrag();
    game->board.rotateRow(1, 0);
    game->EndDrag(false);
    const Matrix board = game->board;
    game->SaveGame();
    Restart();
    game->LoadGame();
    EXPECT_EQ(game->gameType, TypeZen);
    EXPECT_TRUE(game->board.equals(board));
    EXPECT_EQ(game->tournament->kindLetter, 'd');
    EXPECT_EQ(game->tournament->games.front().second, TypeZen);
}

TEST_F(GameTest, NoSavedGameDealsANewGameOfSizeThree)
{
    game->gameType = TypeFixed;
    game->NewGame(7);
    game->LoadGame();
    EXPECT_EQ(game->boardSize, 3u);
    EXPECT_EQ(game->gameType, TypeFixed);
    EXPECT_FALSE(game->CheckCompletion(true));
}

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
    game->StartSameDifficultyTournament(TypeHidden);
    game->BeginDrag();
    game->board.rotateRow(1, 0);
    game->EndDrag(false);
    const std::string valid = game->SavedGameText();
    const auto lines = Lines(valid);
    ASSERT_EQ(lines.size(), 24u) << valid;
    ASSERT_EQ(lines[18], "4");

    auto replaced = [&](size_t index, const std::string& line) {
        auto copy = lines;
        copy[index] = line;
        return Join(copy);
    };
    std::string swappedGoal = replaced(2, "1 3 2 ");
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
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        config->Write("/OldGameData", wxString::FromUTF8(text.c_str()));
        Restart();
        game->gameType = TypeFixed;
        game->LoadGame();
        EXPECT_EQ(game->boardSize, 3u);
        EXPECT_EQ(game->gameType, TypeFixed);
        EXPECT_FALSE(game->tournamentActive);
        EXPECT_EQ(game->moveCount, 0);
        EXPECT_FALSE(game->CheckCompletion(true));
        EXPECT_EQ(TileCounts(game->board), (std::vector<int>{1, 2, 2, 2, 2}));
        wxString stored;
        ASSERT_TRUE(config->Read("/OldGameData", &stored));
        EXPECT_EQ(std::string(stored.utf8_str()), text);
    }

    // The untouched value still loads.
    config->Write("/OldGameData", wxString::FromUTF8(valid.c_str()));
    Restart();
    game->LoadGame();
    EXPECT_EQ(game->SavedGameText(), valid);
}
