#include "GameTestSupport.h"
#include "GoalBoard.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <set>

namespace {

Matrix FromRows(const std::vector<std::vector<int>>& rows)
{
    Matrix m(static_cast<unsigned>(rows.size()));
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < rows.size(); ++c)
            m.at(static_cast<int>(r), static_cast<int>(c)) = rows[r][c];
    return m;
}

bool IsDealtBoard(const Matrix& m)
{
    const auto counts = TileCounts(m);
    if (counts[0] != 1)
        return false;
    for (size_t v = 1; v < counts.size(); ++v)
        if (counts[v] != static_cast<int>(m.size()) - 1)
            return false;
    return true;
}

} // namespace

TEST_F(GameTest, GoalBoardsMatchTheTables)
{
    const std::vector<std::pair<unsigned, Matrix>> cases = {
        {3, FromRows({{2, 1, 3}, {4, 0, 4}, {3, 1, 2}})},
        {5, FromRows({{2, 4, 1, 3, 5},
                      {3, 2, 1, 5, 4},
                      {6, 6, 0, 6, 6},
                      {4, 5, 1, 2, 3},
                      {5, 3, 1, 4, 2}})},
        {7, FromRows({{2, 4, 6, 1, 3, 5, 7},
                      {6, 2, 5, 1, 4, 7, 3},
                      {4, 3, 2, 1, 7, 6, 5},
                      {8, 8, 8, 0, 8, 8, 8},
                      {5, 6, 7, 1, 2, 3, 4},
                      {3, 7, 4, 1, 5, 2, 6},
                      {7, 5, 3, 1, 6, 4, 2}})},
    };
    for (const auto& [n, goal] : cases) {
        game->NewGame(n);
        EXPECT_EQ(game->boardSize, n);
        EXPECT_TRUE(game->goalBoard.equals(goal)) << "N=" << n;
    }
}

TEST_F(GameTest, PathsListTheGoalLinesRowByRow)
{
    game->NewGame(3);
    const std::vector<std::vector<Cell>> expected3 = {
        {{0, 1}, {2, 1}}, {{0, 0}, {2, 2}}, {{0, 2}, {2, 0}}, {{1, 0}, {1, 2}}};
    EXPECT_EQ(game->paths, expected3);

    game->NewGame(5);
    ASSERT_EQ(game->paths.size(), 6u);
    // Value 1 is the centre column, value N+1 the centre row.
    EXPECT_EQ(game->paths[0], (std::vector<Cell>{{0, 2}, {1, 2}, {3, 2}, {4, 2}}));
    EXPECT_EQ(game->paths[5], (std::vector<Cell>{{2, 0}, {2, 1}, {2, 3}, {2, 4}}));
    EXPECT_EQ(game->paths[1], (std::vector<Cell>{{0, 0}, {1, 1}, {3, 3}, {4, 4}}));

    game->NewGame(7);
    for (const auto& path : game->paths)
        EXPECT_EQ(path.size(), 6u);
}

TEST_F(GameTest, NewDealIsNeverSolved)
{
    for (int type : {TypeBasic, TypeFixed, TypeHidden, TypeZen})
        for (unsigned n : {3u, 5u, 7u})
            for (int seed = 1; seed <= 15; ++seed) {
                clock.wallSeconds = seed;
                game->gameType = type;
                game->NewGame(n);
                SCOPED_TRACE("type " + std::to_string(type) + " N " + std::to_string(n) + " seed " +
                             std::to_string(seed));
                EXPECT_FALSE(game->CheckCompletion(true));
                EXPECT_TRUE(IsDealtBoard(game->board));
                EXPECT_TRUE(IsDealtBoard(game->startBoard));
                EXPECT_TRUE(game->undoStack.empty());
                EXPECT_TRUE(game->redoStack.empty());
                EXPECT_EQ(game->moveCount, 0);
                EXPECT_EQ(host.view.cellEffects.size(), n);
                if (type != TypeZen) {
                    EXPECT_TRUE(game->board.equals(game->startBoard));
                }
            }
}

TEST_F(GameTest, ScrambleThatComesBackSolvedIsRepeated)
{
    // Shifts of N steps are full turns: a first pass of such draws leaves the goal.
    random.script.assign(12, 2);
    game->NewGame(3);
    EXPECT_GT(random.draws, 12);
    EXPECT_FALSE(game->CheckCompletion(true));
}

TEST_F(GameTest, HiddenCellsOnlyInHiddenGames)
{
    for (unsigned n : {3u, 5u, 7u})
        for (int seed = 1; seed <= 10; ++seed) {
            clock.wallSeconds = seed;
            random.fallback.Reseed(static_cast<unsigned>(seed * 7));
            game->gameType = TypeHidden;
            game->NewGame(n);
            ASSERT_EQ(game->hiddenCells.size(), n - 1);
            const int h = static_cast<int>(n) / 2;
            for (const Cell& c : game->hiddenCells) {
                EXPECT_FALSE(c.row == h && c.col == h);
                EXPECT_GE(c.row, 0);
                EXPECT_LT(c.row, static_cast<int>(n));
                EXPECT_GE(c.col, 0);
                EXPECT_LT(c.col, static_cast<int>(n));
            }
            game->gameType = TypeFixed;
            game->NewGame(n);
            EXPECT_TRUE(game->hiddenCells.empty());
        }
}

TEST_F(GameTest, ZenDealPermutesWholePathsAndShiftsTheTorus)
{
    int offCentre = 0;
    for (unsigned n : {3u, 5u, 7u})
        for (int seed = 1; seed <= 10; ++seed) {
            clock.wallSeconds = seed;
            game->gameType = TypeZen;
            random.drawn.clear();
            game->NewGame(n);
            const int side = static_cast<int>(n);
            SCOPED_TRACE("N " + std::to_string(n) + " seed " + std::to_string(seed));

            // The deal ends with its two draws for the shift of the whole torus: all
            // columns by a mod N - 1, then all rows by c mod N - 1. Undone, it leaves the
            // goal with whole paths exchanged and the yin-yang at the centre.
            ASSERT_GE(random.drawn.size(), 2u);
            const int a = random.drawn[random.drawn.size() - 2];
            const int c = random.drawn.back();
            Matrix unshifted = game->board;
            unshifted.rotateAllRows(-(c % side - 1));
            unshifted.rotateAllColumns(-(a % side - 1));
            EXPECT_EQ(unshifted.at(side / 2, side / 2), 0);
            for (const auto& path : game->paths)
                for (const Cell& cell : path)
                    EXPECT_EQ(unshifted.at(cell.row, cell.col),
                              unshifted.at(path[0].row, path[0].col));
            EXPECT_FALSE(unshifted.equals(game->goalBoard));
            if (game->board.at(side / 2, side / 2) != 0)
                ++offCentre;

            int zr = -1;
            int zc = -1;
            game->board.findZero(zr, zc);
            ASSERT_GE(zr, 0);
            // The shift moved the board as one piece: relative to the yin-yang every path
            // is one value.
            const int dr = zr - side / 2;
            const int dc = zc - side / 2;
            std::vector<int> values;
            for (const auto& path : game->paths) {
                const int v = game->board.at(path[0].row + dr, path[0].col + dc);
                for (const Cell& c : path)
                    EXPECT_EQ(game->board.at(c.row + dr, c.col + dc), v);
                values.push_back(v);
            }
            std::vector<int> identity(n + 1);
            for (int i = 0; i <= side; ++i)
                identity[i] = i + 1;
            EXPECT_NE(values, identity) << "seed " << seed;
            std::sort(values.begin(), values.end());
            EXPECT_EQ(values, identity);
            // The restart position is the scramble, not the deal.
            EXPECT_FALSE(game->startBoard.equals(game->board));
        }
    // The shift is not always the empty one.
    EXPECT_GT(offCentre, 10);
}

TEST_F(GameTest, SolvedBoardWithMovedYinYangAndOtherColoursCountsAsSolved)
{
    game->NewGame(5);
    Matrix solved = game->goalBoard;
    // Exchange the colours of two lines, then move the whole torus.
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c) {
            int& v = solved.at(r, c);
            v = v == 2 ? 5 : v == 5 ? 2 : v;
        }
    solved.rotateAllRows(2);
    solved.rotateAllColumns(1);
    game->board = solved;
    EXPECT_TRUE(game->CheckCompletion(true));
    EXPECT_TRUE(game->missingValues.empty());
    EXPECT_EQ(game->progressCount, 30);
    EXPECT_DOUBLE_EQ(game->completionRatio, 1.0);

    // One row out of place breaks it.
    game->board.rotateRow(1, 0);
    EXPECT_FALSE(game->CheckCompletion(true));
    EXPECT_LT(game->completionRatio, 1.0);
    EXPECT_FALSE(game->missingValues.empty());

    // ZEN compares each path's first cell with its own goal value, read relative to the
    // yin-yang: swapped colours do not count, a shifted torus does.
    game->gameType = TypeZen;
    game->board = solved;
    EXPECT_FALSE(game->CheckCompletion(true));
    game->board = game->goalBoard;
    EXPECT_TRUE(game->CheckCompletion(true));
    game->board.rotateAllRows(3);
    game->board.rotateAllColumns(1);
    EXPECT_TRUE(game->CheckCompletion(true));
    game->board.rotateRow(1, 1); // the row that now holds the first cells of five paths
    EXPECT_FALSE(game->CheckCompletion(true));
}

TEST_F(GameTest, ZenWinScoresOnePointPerPath)
{
    game->SetGameType(2024);
    ASSERT_EQ(game->gameType, TypeZen);
    game->NewGame(3);
    game->board = game->goalBoard;
    game->moveCount = 1;
    game->elapsedSeconds = 10;
    EXPECT_TRUE(game->CheckCompletion(false));
    EXPECT_TRUE(game->won);
    EXPECT_EQ(game->progressCount, 4);
    EXPECT_DOUBLE_EQ(game->completionRatio, 1.0);
    // F 4; M = trunc(2.4 * 0.5 * 4) = 4; T = trunc(2.4 / 10 * 0.5 * 4) = 0; multiplier 10.
    EXPECT_EQ(game->basicBonus, 40);
    EXPECT_EQ(game->movesBonus, 40);
    EXPECT_EQ(game->timeBonus, 0);
    EXPECT_EQ(Stat("/DV3/ZEN/BestWin"), 80);
}

TEST_F(GameTest, MovesUndoRedoAndDirty)
{
    game->NewGame(5);
    game->Redo(); // nothing to redo after a new game
    EXPECT_TRUE(game->undoStack.empty());
    const Matrix dealt = game->board;
    int followed = 0; // what the hint slot is told
    game->FollowMoves([&] { ++followed; });

    game->PlayMove(Move::Row(1, 1));
    EXPECT_EQ(game->moveCount, 1);
    EXPECT_TRUE(game->dirty);
    EXPECT_EQ(followed, 1);
    EXPECT_EQ(host.count(SoundPress), 1);
    EXPECT_EQ(host.count(SoundMove), 1);
    EXPECT_FALSE(game->autoHintTimer.fired);
    EXPECT_DOUBLE_EQ(game->autoHintTimer.delay, 5.0);

    // A shift of the whole torus is no move; a press without motion is no move either.
    game->PlayMove(Move::Torus(1, 0));
    game->BeginDrag();
    game->EndDrag(Move{});
    EXPECT_EQ(game->moveCount, 1);
    EXPECT_EQ(followed, 1);
    EXPECT_EQ(game->undoStack.size(), 3u);

    game->Undo();
    game->Undo();
    EXPECT_TRUE(game->dirty);
    game->Undo();
    EXPECT_TRUE(game->board.equals(dealt));
    EXPECT_FALSE(game->dirty); // back at the first snapshot
    EXPECT_EQ(game->redoStack.size(), 3u);
    EXPECT_EQ(game->moveCount, 1); // undo does not change the count

    game->Redo();
    EXPECT_TRUE(game->dirty);
    EXPECT_FALSE(game->board.equals(dealt));

    // Sounds off: no sound at all.
    game->soundsOn = false;
    const size_t played = host.sounds.size();
    game->PlayMove(Move::Column(0, 1));
    EXPECT_EQ(host.sounds.size(), played);
}

TEST_F(GameTest, UndoIntoASolvedBoardIsAWin)
{
    game->NewGame(3);
    game->board = game->goalBoard;
    game->PlayMove(Move::Row(2, 1));
    EXPECT_FALSE(game->won);
    game->Undo();
    EXPECT_TRUE(game->won);
    EXPECT_EQ(host.view.screenMode, ModeBonus);
    EXPECT_TRUE(game->undoStack.empty());
    EXPECT_TRUE(game->redoStack.empty());
    EXPECT_EQ(Stat("/DV3/BASIC/TotalWins"), 1);
}

TEST_F(GameTest, RestartPutsTheStartPositionBack)
{
    game->NewGame(5);
    WinByMove();
    game->LeaveWinScreen();
    game->PlayMove(Move::Column(3, 2));
    game->elapsedSeconds = 12;
    game->RestartGame();
    EXPECT_TRUE(game->board.equals(game->startBoard));
    EXPECT_EQ(game->moveCount, 0);
    EXPECT_EQ(game->elapsedSeconds, 0);
    EXPECT_TRUE(game->undoStack.empty());
}

TEST_F(GameTest, ChangeSizeCountsAbandonedGamesOnlyAfterMoves)
{
    game->playerName = "ANA";
    game->NewGame(3);
    game->SetGameType(2022); // FIXED
    EXPECT_EQ(game->boardSize, 3u);

    game->PlayMove(Move::Row(0, 1));
    game->ChangeSize(2009);
    EXPECT_EQ(Stat("ANA/DV3/FIXED/TotalLoses"), 1);
    EXPECT_EQ(game->boardSize, 5u);
    EXPECT_EQ(game->gameType, TypeFixed); // the size changes, the type stays
    EXPECT_EQ(host.count(GameChange::BoardSize), 1);
    EXPECT_DOUBLE_EQ(game->autoHintTimer.delay, 8.0);

    // Undone back to the start: nothing to count.
    game->PlayMove(Move::Row(0, 1));
    game->Undo();
    game->ChangeSize(5);
    EXPECT_EQ(Stat("ANA/DV5/FIXED/TotalLoses"), -1);
    EXPECT_EQ(host.count(GameChange::BoardSize), 1); // same size: no new layout

    // Right after a win: nothing to count.
    WinByMove();
    ASSERT_TRUE(game->won);
    game->ChangeSize(2009);
    EXPECT_EQ(Stat("ANA/DV5/FIXED/TotalLoses"), -1);

    // Sizes the game does not know change nothing.
    game->ChangeSize(4);
    EXPECT_EQ(game->boardSize, 5u);
}

namespace {

// What a picture file needs to pass for whole: the PNG signature and, at its end, the end
// chunk.
const std::string kWholePng = std::string("\x89PNG\r\n\x1a\n", 8) + "picture data" +
                              std::string("\0\0\0\0IEND\xae\x42\x60\x82", 12);

// Every picture of the size folder DV<n>.
void WriteSizeFolder(const std::filesystem::path& data, unsigned n)
{
    std::vector<std::string> names{"t1.png",
                                   "yyng.png",
                                   "bar.png",
                                   "mark0.png",
                                   "mark1.png",
                                   "mark2.png",
                                   "mark3.png",
                                   "mark4.png",
                                   "hidden.png",
                                   "button_over.png",
                                   "button_selected.png",
                                   "background.png"};
    for (unsigned k = 1; k <= n + 1; ++k)
        names.push_back(std::to_string(k) + ".png");
    const std::filesystem::path folder = data / ("DV" + std::to_string(n));
    std::filesystem::create_directories(folder);
    for (const std::string& name : names)
        WriteFile(folder / name, kWholePng);
}

} // namespace

TEST_F(GameTest, SizeWithAMissingOrShortPictureIsReportedAndNotDealt)
{
    // What the size folder of 5 x 5 lacks; what the player is told.
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path&)> spoil;
        std::string named;
    };
    const std::vector<Case> cases{
        {"a tile picture", [](const auto& f) { std::filesystem::remove(f / "3.png"); },
         "DV5/3.png"},
        {"the cell background", [](const auto& f) { std::filesystem::remove(f / "t1.png"); },
         "DV5/t1.png"},
        {"the background", [](const auto& f) { std::filesystem::remove(f / "background.png"); },
         "DV5/background.png"},
        // As a disk that filled up while unpacking leaves it.
        {"a mark cut short",
         [](const auto& f) { WriteFile(f / "mark2.png", kWholePng.substr(0, 20)); },
         "DV5/mark2.png"},
        {"an empty yin-yang", [](const auto& f) { WriteFile(f / "yyng.png", ""); }, "DV5/yyng.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder data;
        game->dataFolder = data.str();
        WriteSizeFolder(data.path(), 3);
        WriteSizeFolder(data.path(), 5);
        c.spoil(data.path() / "DV5");
        host.missingPictures.clear();
        game->NewGame(3);
        const Matrix dealt = game->board;

        game->ChangeSize(2009);
        EXPECT_EQ(host.missingPictures, std::vector<std::string>{c.named});
        EXPECT_EQ(game->boardSize, 3u);
        EXPECT_TRUE(game->board.equals(dealt));

        // Mended, the size deals.
        WriteSizeFolder(data.path(), 5);
        game->ChangeSize(2009);
        EXPECT_EQ(game->boardSize, 5u);
        EXPECT_EQ(host.missingPictures.size(), 1u);
    }

    // A size the data has no folder for is drawn without pictures, as before; pictures in
    // another format than PNG are left to the loader.
    TempFolder data;
    game->dataFolder = data.str();
    WriteSizeFolder(data.path(), 3);
    WriteFile(data.path() / "DV3" / "bar.png", "GIF89a and the rest");
    host.missingPictures.clear();
    game->ChangeSize(2010); // 7 x 7
    EXPECT_EQ(game->boardSize, 7u);
    game->ChangeSize(2008); // 3 x 3
    EXPECT_EQ(game->boardSize, 3u);
    EXPECT_TRUE(host.missingPictures.empty());
}

TEST_F(GameTest, LeaveWinScreenStartsTheNextGameOfTheSameSize)
{
    game->NewGame(7);
    WinByMove();
    ASSERT_TRUE(game->won);
    game->LeaveWinScreen();
    EXPECT_FALSE(game->won);
    // The screen mode is the caller's to set: the back canvas routes the same press on in
    // the win screen's mode.
    EXPECT_EQ(host.view.screenMode, ModeBonus);
    EXPECT_EQ(game->boardSize, 7u);
    EXPECT_FALSE(game->CheckCompletion(true));
}

TEST_F(GameTest, CompletedPathStartsTheSpinWave)
{
    game->NewGame(3);
    host.view.glReady = true;
    // Only the centre row (value 4) out of place: completing it completes everything.
    game->board = game->goalBoard;
    game->board.rotateRow(1, 1);
    game->CheckCompletion(true);
    const int completeBefore =
        static_cast<int>(std::count(game->pathComplete.begin(), game->pathComplete.end(), true));
    ASSERT_LT(completeBefore, 4);
    clock.now = 50000;
    game->PlayMove(Move::Row(1, -1));
    EXPECT_EQ(host.view.pathEffect.start, 50000);
    EXPECT_EQ(host.view.pathEffect.values, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(host.count(SoundPath), 1);
    // Value 1 sits in board column 1, rows 0 and 2 (GL rows 2 and 0): colour 0 of the wave.
    EXPECT_EQ(host.view.cellEffects[2][1].spinTime, 50000 + 150);
    EXPECT_EQ(host.view.cellEffects[0][1].spinTime, 50000 + 50);
    // Value 4 is the centre row (GL row 1), colour 3 of the wave: 1.5 s later.
    EXPECT_EQ(host.view.cellEffects[1][2].spinTime, 50000 + 150 + 1500);
    EXPECT_FALSE(host.view.cellEffects[1][2].spinDone);
}

TEST_F(GameTest, ColoursComeFromTheSizeFolderOrTheBuiltInTable)
{
    game->NewGame(3);
    ASSERT_EQ(game->colourTable.size(), 5u);
    EXPECT_EQ(game->colourTable[0], (Colour{255, 255, 255, 255}));
    EXPECT_EQ(game->colourTable[1], (Colour{236, 204, 4, 255}));
    EXPECT_EQ(host.count(GameChange::Deal), 1);

    std::filesystem::create_directories(dir.file("DV3"));
    {
        std::ofstream f(dir.file("DV3/BOJE.DAT"));
        f << "1 2 3 4 5 6 # base and first\n7 8 9\n10 11 12\n13 14 15\n";
    }
    game->NewGame(3);
    ASSERT_EQ(game->colourTable.size(), 5u);
    EXPECT_EQ(game->colourTable[4], (Colour{13, 14, 15, 255}));

    {
        std::ofstream f(dir.file("DV3/BOJE.DAT"));
        f << "1 2 3 4 5 6\n"; // too few for N = 3
    }
    game->RestartGame();
    EXPECT_EQ(game->colourTable[1], (Colour{236, 204, 4, 255}));

    game->NewGame(13);
    EXPECT_EQ(game->colourTable.size(), 15u);
}

TEST_F(GameTest, DataPathAndTypeNames)
{
    game->dataFolder = "/tmp/x/";
    game->NewGame(5);
    EXPECT_EQ(game->DataPath(true), "/tmp/x//");
    EXPECT_EQ(game->DataPath(false), "/tmp/x//DV5/");
    EXPECT_EQ(GameTypeName(TypeBasic), "BASIC");
    EXPECT_EQ(GameTypeName(TypeFixed), "FIXED");
    EXPECT_EQ(GameTypeName(TypeHidden), "HIDDEN");
    EXPECT_EQ(GameTypeName(TypeZen), "ZEN");
    EXPECT_EQ(GameTypeName(1), "");
    game->gameType = 2;
    EXPECT_EQ(game->StatisticsPrefix(), "DV5//");
}
