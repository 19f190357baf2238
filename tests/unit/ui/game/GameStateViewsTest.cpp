// What the lights, the bar and the hint picture show for a given game state.
#include "BarMath.h"
#include "GameTestDraws.h"
#include "HintPicture.h"
#include "LightCells.h"

#include <gtest/gtest.h>

namespace {

// Each test gets its own fake services, filled with draws before a deal, since dealing a board
// takes its random numbers from that script.
class GameStateViews : public ::testing::Test {
  protected:
    GameStateViews() { FillDraws(app); }
    // Deals an n by n board, gives it the type and only then runs the completion check, so the
    // path results the tests read belong to this deal. The reference returned is app.game itself:
    // a second Deal in the same test changes the game behind the first reference.
    Game& Deal(unsigned n, int type)
    {
        Game& game = *app.game;
        game.NewGame(n);
        game.SetGameType(type);
        game.CheckCompletion(true);
        return game;
    }
    FakeAppServices app;
};

TEST_F(GameStateViews, BasicLightsMoveValuesFromStartToEndAsPathsComplete)
{
    Game& game = Deal(5, TypeBasic);
    game.board = game.goalBoard;
    game.board.rotateRow(1, 0); // row 0 shuffled: the paths crossing it are broken
    game.CheckCompletion(true);
    const auto start = StartLightCells(game);
    const auto end = EndLightCells(game);
    // A board of size 5 has six values, and each is expected on exactly one side, so the two lists
    // together hold six however many paths the shuffled row broke.
    EXPECT_EQ(start.size() + end.size(), 6u);
    ASSERT_FALSE(start.empty());
    for (const LightCell& cell : start) {
        EXPECT_EQ(cell.colour, game.colourTable[0]);
        EXPECT_EQ(cell.pictureTint, game.colourTable[0]) << "missing values are tinted";
    }
    // The strict comparison also rules out one value appearing twice.
    for (std::size_t i = 1; i < end.size(); ++i)
        EXPECT_LT(end[i - 1].tile, end[i].tile) << "ascending values";
    for (const LightCell& cell : end)
        EXPECT_EQ(cell.pictureTint, (Colour{255, 255, 255, 255}));

    // With the goal restored and completion checked again, all six values have crossed over and
    // the start side is empty.
    game.board = game.goalBoard;
    game.CheckCompletion(true);
    EXPECT_TRUE(StartLightCells(game).empty());
    EXPECT_EQ(EndLightCells(game).size(), 6u);
}

TEST_F(GameStateViews, ZenLightsShowEveryValueAndEveryPath)
{
    Game& game = Deal(5, TypeZen);
    const auto start = StartLightCells(game);
    ASSERT_EQ(start.size(), 6u);
    for (int v = 1; v <= 6; ++v) {
        EXPECT_EQ(start[static_cast<std::size_t>(v - 1)].tile, v);
        EXPECT_EQ(start[static_cast<std::size_t>(v - 1)].colour, TableColour(game.colourTable, v));
    }
    const auto end = EndLightCells(game);
    ASSERT_EQ(end.size(), 6u);
    // End light k belongs to path k and shows the value now on that path's first cell. Its colour
    // comes from the goal value of that cell when the path is complete, and is table entry 0
    // otherwise.
    for (std::size_t k = 0; k < end.size(); ++k) {
        const Cell first = game.paths[k].front();
        EXPECT_EQ(end[k].tile, game.board.at(first.row, first.col));
        const Colour expected =
            game.pathComplete[k]
                ? TableColour(game.colourTable, game.goalBoard.at(first.row, first.col))
                : game.colourTable[0];
        EXPECT_EQ(end[k].colour, expected) << k;
    }
}

TEST_F(GameStateViews, BarTargetFollowsCompletion)
{
    Game& game = Deal(5, TypeBasic);
    // The target stretches a ratio of 0 to 1 over -1 to 1: 2 * 0.25 - 1 = -0.5.
    game.completionRatio = 0.25;
    EXPECT_DOUBLE_EQ(BarTarget(game), -0.5);

    Game& zen = Deal(5, TypeZen);
    // Completion is not checked again after this change, so the Zen target has to come from the
    // board as it stands, not from the ratio stored at the deal.
    zen.board = zen.goalBoard;
    EXPECT_DOUBLE_EQ(BarTarget(zen), 1.0);
    // Break exactly one path's first cell: 5 of 6 paths hold their goal value there.
    const Cell first = zen.paths[2].front();
    // Writes a value that is sure to differ from the goal: 2 where the goal is 1, else 1.
    zen.board.at(first.row, first.col) = zen.goalBoard.at(first.row, first.col) == 1 ? 2 : 1;
    EXPECT_DOUBLE_EQ(BarTarget(zen), 2.0 * 5 / 6 - 1.0);

    // A gap of 0.004 counts as settled and one of 0.006 does not, whichever side the second value
    // is on.
    EXPECT_TRUE(BarSettled(0.5, 0.504));
    EXPECT_FALSE(BarSettled(0.5, 0.494));
}

TEST(HintPicture, NormalisedCellsFollowTheYinYang)
{
    Matrix board(5);
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c)
            board.at(r, c) = 1;
    board.at(2, 2) = 0;
    // The yin-yang in the centre: normalised and displayed cells agree.
    EXPECT_EQ(DisplayedCell(Cell{1, 3}, board), (Cell{1, 3}));
    // With the yin-yang on (0, 4) the centre is drawn there and its neighbours wrap.
    board.at(2, 2) = 1;
    board.at(0, 4) = 0;
    // Cells move by the yin-yang's offset from the centre, here (-2, +2), modulo 5: (3, 3) goes to
    // (1, 5), which wraps to (1, 0).
    EXPECT_EQ(DisplayedCell(Cell{2, 2}, board), (Cell{0, 4}));
    EXPECT_EQ(DisplayedCell(Cell{3, 3}, board), (Cell{1, 0}));
    EXPECT_EQ(DisplayedCell(Cell{0, 0}, board), (Cell{3, 2}));
}

TEST(HintPicture, RowZeroIsAtTheTop)
{
    // Corners are fractions of the picture with y growing upwards: x = col / 5 and y = (4 - row) /
    // 5, so row 0 starts at 0.8.
    const CellCorner topLeft = HintCellCorner(0, 0, 5);
    EXPECT_DOUBLE_EQ(topLeft.x, 0.0);
    EXPECT_DOUBLE_EQ(topLeft.y, 0.8);
    const CellCorner bottomRight = HintCellCorner(4, 4, 5);
    EXPECT_DOUBLE_EQ(bottomRight.x, 0.8);
    EXPECT_DOUBLE_EQ(bottomRight.y, 0.0);
    // Indices outside the board wrap first: row -1 is row 4 and column 6 is column 1.
    const CellCorner wrapped = HintCellCorner(-1, 6, 5);
    EXPECT_DOUBLE_EQ(wrapped.x, 0.2);
    EXPECT_DOUBLE_EQ(wrapped.y, 0.0);
}

} // namespace
