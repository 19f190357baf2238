#include "BoardTestSupport.h"

#include "BoardEffects.h"

namespace {

using board_effects::HintOverlay;
using board_effects::PlaceHint;

// Arrows on a 5 x 5 board with the yin-yang on the centre: direction, length in cells and
// where the tile to move sits.
TEST(HintArrow, PointsTheShortestWayRound)
{
    struct Case {
        int fromRow, fromCol, toRow, toCol;
        double angle;
        int length;
    } cases[] = {
        {1, 3, 1, 1, 180.0, 2}, // two cells left
        {1, 0, 1, 3, 180.0, 2}, // +3 is -2 on the torus: also left
        {1, 0, 1, 2, 0.0, 2},   // right
        {3, 1, 1, 1, 90.0, 2},  // up
        {0, 1, 3, 1, 90.0, 2},  // +3 down is 2 up
        {1, 1, 2, 1, 270.0, 1}, // down
    };
    for (const Case& c : cases) {
        const HintOverlay o = PlaceHint(hint::shiftMove(c.fromRow, c.fromCol, c.toRow, c.toCol),
                                        Cell{2, 2}, 5, Cell{-1, -1});
        ASSERT_EQ(o.kind, HintOverlay::Arrow);
        EXPECT_DOUBLE_EQ(o.angle, c.angle) << c.fromRow << c.fromCol << c.toRow << c.toCol;
        EXPECT_EQ(o.length, c.length);
        EXPECT_NEAR(o.xCentre, 0.4 * (c.fromCol + 0.5) - 1.0, 1e-12);
        EXPECT_NEAR(o.yBottom, 0.4 * (4 - c.fromRow) - 1.0, 1e-12);
        EXPECT_FALSE(o.cross);
    }
}

TEST(HintArrow, FollowsTheYinYangAndPlacesTheCross)
{
    // Yin-yang at (0, 4): normalised cell (2, 3) is the board cell (0, 0).
    const HintOverlay o = PlaceHint(hint::shiftMove(2, 3, 2, 1), Cell{0, 4}, 5, Cell{3, 2});
    EXPECT_NEAR(o.xCentre, 0.4 * 5.5 - 1.0, 1e-12); // board column 5: one board to the right
    EXPECT_NEAR(o.yBottom, 0.4 * 4 - 1.0, 1e-12);
    ASSERT_TRUE(o.cross);
    EXPECT_NEAR(o.crossX, 0.4 * 4 - 1.0, 1e-12);
    EXPECT_NEAR(o.crossY, 0.4 * 3 - 1.0, 1e-12);
    EXPECT_EQ(PlaceHint(hint::crossSwapMove(), Cell{0, 4}, 5, Cell{-1, -1}).kind,
              HintOverlay::ZenSwap);
    EXPECT_EQ(PlaceHint(hint::HintMove{}, Cell{0, 4}, 5, Cell{-1, -1}).kind, HintOverlay::None);
}

TEST_F(BoardTest, AutoHintFiresOnceAndOnlyWhenSwitchedOn)
{
    for (bool on : {false, true}) {
        Deal(5, TypeBasic);
        host.posted.clear();
        game->autoHintOn = on;
        game->ArmAutoHint(5);
        clock.now += 4900;
        board_effects::TickEffects(*logic, -1, -1);
        EXPECT_FALSE(game->autoHintTimer.fired);
        clock.now += 200;
        board_effects::TickEffects(*logic, -1, -1);
        board_effects::TickEffects(*logic, -1, -1);
        EXPECT_TRUE(game->autoHintTimer.fired);
        EXPECT_EQ(host.posted, on ? std::vector<int>{HintCommandId} : std::vector<int>{});
    }
}

TEST_F(BoardTest, TickRunsTheClockAndTiltsTheHoveredCell)
{
    Deal(5, TypeBasic);
    game->moveCount = 1;
    clock.now = (clock.now / 1000) * 1000 + 1000 * ((clock.now / 1000) % 2 == 0); // odd second
    game->secondMark = clock.now;
    for (int i = 0; i < 60; ++i) {
        clock.now += 16;
        board_effects::TickEffects(*logic, 1, 3);
    }
    EXPECT_EQ(game->elapsedSeconds, 0) << "not yet a second after the mark";
    EXPECT_TRUE(game->cellEffects[1][3].hovered);
    EXPECT_FALSE(game->cellEffects[3][1].hovered);
    EXPECT_LT(game->cellEffects[1][3].tilt.output(), -10.0) << "odd seconds tilt to -30";
    for (int i = 0; i < 40; ++i) {
        clock.now += 16;
        board_effects::TickEffects(*logic, -1, 0);
    }
    EXPECT_EQ(game->elapsedSeconds, 1);
    EXPECT_FALSE(game->cellEffects[1][3].hovered);
}

TEST_F(BoardTest, TurningYinYangShowsEachCompletedPathThenItsOwnFace)
{
    Deal(5, TypeBasic);
    game->pathEffect.values = {4, 2, 6};
    game->pathEffect.start = clock.now;
    std::vector<int> shown;
    for (int i = 0; i < 400 && game->pathEffect.start != 0; ++i) {
        clock.now += 10;
        board_effects::TickEffects(*logic, -1, -1);
        const int face = board_effects::YinYangFace(game->pathEffect);
        if (shown.empty() || shown.back() != face)
            shown.push_back(face);
    }
    EXPECT_EQ(shown, (std::vector<int>{-1, 4, 2, 6, -1}));
    EXPECT_TRUE(game->pathEffect.values.empty());
}

} // namespace
