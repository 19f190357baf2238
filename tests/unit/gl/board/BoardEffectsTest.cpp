/*
 * Checks how a hint is laid out on the board and what the per-frame effects do as time passes. The
 * hint tests are pure geometry: a move, the yin-yang's cell, the board size and a pivot go into
 * PlaceHint or HintAreasOf, and the results are compared in coordinates where the board spans -1
 * to 1 both ways, y pointing up. The timing tests deal a board first, then advance the fixture's
 * clock by hand in milliseconds and call TickEffects after each advance. They read the outcome
 * from the game, the view and the commands posted to the host.
 */
#include "BoardTestSupport.h"

#include "BoardEffects.h"

#include <cmath>
#include <numbers>

namespace {

using board_effects::HintOverlay;
using board_effects::PlaceHint;

// Arrows on a 5 x 5 board with the yin-yang on the centre: direction, length in cells and
// where the tile to move sits.
TEST(HintArrow, PointsTheShortestWayRound)
{
    struct Case {
        int fromRow, fromCol, toRow, toCol;
        // Degrees counter-clockwise from pointing right, so 90 is up although row numbers grow
        // downwards.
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
        // With the yin-yang on the centre cell, normalised and board cells coincide, so the
        // expectations can use the case's own rows and columns. The pivot (-1, -1) stands for no
        // cross.
        const HintOverlay o = PlaceHint(hint::shiftMove(c.fromRow, c.fromCol, c.toRow, c.toCol),
                                        Cell{2, 2}, 5, Cell{-1, -1});
        ASSERT_EQ(o.kind, HintOverlay::Arrow);
        EXPECT_DOUBLE_EQ(o.angle, c.angle) << c.fromRow << c.fromCol << c.toRow << c.toCol;
        EXPECT_EQ(o.length, c.length);
        // A cell is 2 / 5 = 0.4 wide: column 3 has its centre at 0.4 * 3.5 - 1 = 0.4, and row 1
        // its bottom edge at 0.4 * 3 - 1 = 0.2.
        EXPECT_NEAR(o.xCentre, 0.4 * (c.fromCol + 0.5) - 1.0, 1e-12);
        EXPECT_NEAR(o.yBottom, 0.4 * (4 - c.fromRow) - 1.0, 1e-12);
        EXPECT_FALSE(o.cross);
    }
}

TEST(HintArrow, FollowsTheYinYangAndPlacesTheCross)
{
    // Yin-yang at (0, 4): normalised cell (2, 3) is the board cell (0, 0).
    const HintOverlay o = PlaceHint(hint::shiftMove(2, 3, 2, 1), Cell{0, 4}, 5, Cell{3, 2});
    // The yin-yang is 2 rows above and 2 columns right of the centre, so (2, 3) becomes row 0,
    // column 5. The column is not wrapped: the centre lies at 1.2, past the right edge.
    EXPECT_NEAR(o.xCentre, 0.4 * 5.5 - 1.0, 1e-12); // board column 5: one board to the right
    EXPECT_NEAR(o.yBottom, 0.4 * 4 - 1.0, 1e-12);
    ASSERT_TRUE(o.cross);
    // The pivot (3, 2) moves by the same shift to the board cell (1, 4); the cross is given by
    // that cell's left and bottom edges.
    EXPECT_NEAR(o.crossX, 0.4 * 4 - 1.0, 1e-12);
    EXPECT_NEAR(o.crossY, 0.4 * 3 - 1.0, 1e-12);
    EXPECT_EQ(PlaceHint(hint::crossSwapMove(), Cell{0, 4}, 5, Cell{-1, -1}).kind,
              HintOverlay::ZenSwap);
    EXPECT_EQ(PlaceHint(hint::HintMove{}, Cell{0, 4}, 5, Cell{-1, -1}).kind, HintOverlay::None);
}

// The cells a blinking hint redraws take in all of the arrow the board draws (the arrow
// and its copies one board away on each side, as far as they show) and its cross, for every
// straight move on an odd and an even board, wherever the yin-yang stands; a run of cells
// breaks only where it wraps round the torus.
TEST(HintArrow, RedrawnCellsHoldTheWholeArrow)
{
    using board_effects::BoardArea;
    for (const int n : {4, 5}) {
        const double s = 2.0 / n;
        for (const Cell yy : {Cell{n / 2, n / 2}, Cell{0, n - 1}, Cell{n - 1, 0}}) {
            for (int from = 0; from < n; ++from) {
                for (int to = 0; to < n; ++to) {
                    for (const bool row : {true, false}) {
                        const hint::HintMove m =
                            row ? hint::shiftMove(1, from, 1, to) : hint::shiftMove(from, 2, to, 2);
                        const Cell pivot = from == to ? Cell{-1, -1} : Cell{1, 2};
                        SCOPED_TRACE(testing::Message()
                                     << "n " << n << " yin-yang " << yy.row << "," << yy.col
                                     << " from " << from << " to " << to
                                     << (row ? " row" : " column"));
                        const HintOverlay o = PlaceHint(m, yy, n, pivot);
                        const std::vector<BoardArea> areas =
                            board_effects::HintAreasOf(m, yy, n, pivot);
                        const auto covered = [&](double x, double y) {
                            for (const BoardArea& a : areas)
                                if (x >= a.x0 - 1e-9 && x <= a.x1 + 1e-9 && y >= a.y0 - 1e-9 &&
                                    y <= a.y1 + 1e-9)
                                    return true;
                            return false;
                        };
                        // The arrow turned about (xCentre, middle): a multiple of a right angle.
                        const double ym = (o.yBottom + o.yTop) / 2.0;
                        const double len = o.length * s;
                        // Rounding turns the tiny residue of cos 90 into an exact 0, so c and sn
                        // are -1, 0 or 1 and pick the axis along which the arrow extends.
                        const double c = std::round(std::cos(o.angle * std::numbers::pi / 180.0));
                        const double sn = std::round(std::sin(o.angle * std::numbers::pi / 180.0));
                        const double xs[2] = {o.xCentre, o.xCentre + c * len};
                        // The arrow runs from cell centre to cell centre and is one cell thick, so
                        // half a cell is added only across its direction.
                        const double ax0 = std::min(xs[0], xs[1]) - std::abs(sn) * s / 2;
                        const double ax1 = std::max(xs[0], xs[1]) + std::abs(sn) * s / 2;
                        const double ys[2] = {ym, ym + sn * len};
                        const double ay0 = std::min(ys[0], ys[1]) - std::abs(c) * s / 2;
                        const double ay1 = std::max(ys[0], ys[1]) + std::abs(c) * s / 2;
                        // The board is 2 units wide, so steps of 2 give the neighbouring copies;
                        // each is clipped to the board, and those left with no area are skipped.
                        for (int oy = -2; oy <= 2; oy += 2) {
                            for (int ox = -2; ox <= 2; ox += 2) {
                                const double x0 = std::max(-1.0, ax0 + ox);
                                const double x1 = std::min(1.0, ax1 + ox);
                                const double y0 = std::max(-1.0, ay0 + oy);
                                const double y1 = std::min(1.0, ay1 + oy);
                                if (x1 - x0 < 1e-9 || y1 - y0 < 1e-9 || o.length == 0)
                                    continue;
                                // A 9 x 9 grid of points, edges included, samples the visible
                                // piece; the tolerance in covered accepts points on the border of
                                // an area.
                                for (int i = 0; i <= 8; ++i)
                                    for (int j = 0; j <= 8; ++j)
                                        ASSERT_TRUE(covered(x0 + (x1 - x0) * i / 8,
                                                            y0 + (y1 - y0) * j / 8));
                            }
                        }
                        if (o.cross) {
                            // Its copies one board away show it where it wraps to.
                            const auto wrap = [](double v) {
                                // Brings a coordinate into -1 to 1: 1.4 becomes 1.4 - 2 *
                                // floor(1.2) = -0.6.
                                return v - 2.0 * std::floor((v + 1.0) / 2.0);
                            };
                            // Half a cell is added to test the middle of the cross's cell, as a
                            // corner would also touch neighbouring cells.
                            EXPECT_TRUE(covered(wrap(o.crossX + s / 2), wrap(o.crossY + s / 2)));
                        }
                        // No more than the cells passed over and the pivot's, each within the
                        // board.
                        double cells = 0.0;
                        for (const BoardArea& a : areas) {
                            EXPECT_GE(a.x0, -1.0 - 1e-9);
                            EXPECT_LE(a.x1, 1.0 + 1e-9);
                            EXPECT_GE(a.y0, -1.0 - 1e-9);
                            EXPECT_LE(a.y1, 1.0 + 1e-9);
                            cells += (a.x1 - a.x0) * (a.y1 - a.y0) / (s * s);
                        }
                        // An arrow of length 2 touches 3 cells, hence the + 1. The pivot's cell is
                        // counted separately even where the arrow passes over it, so areas may
                        // overlap there.
                        EXPECT_NEAR(cells, o.length + 1 + (o.cross ? 1 : 0), 1e-9);
                        // Wrapping splits the run into two rectangles at most; the pivot adds one
                        // of its own.
                        EXPECT_LE(areas.size(), 2u + (o.cross ? 1u : 0u));
                    }
                }
            }
        }
    }
    // The swap of a zen board: the yin-yang's cell; no hint: nothing.
    const std::vector<BoardArea> swap =
        board_effects::HintAreasOf(hint::crossSwapMove(), Cell{0, 4}, 5, Cell{-1, -1});
    ASSERT_EQ(swap.size(), 1u);
    EXPECT_NEAR(swap[0].x0, 0.4 * 4 - 1.0, 1e-12);
    EXPECT_NEAR(swap[0].y0, 0.4 * 4 - 1.0, 1e-12);
    EXPECT_TRUE(board_effects::HintAreasOf(hint::HintMove{}, Cell{0, 4}, 5, Cell{-1, -1}).empty());
}

TEST_F(BoardTest, AutoHintFiresOnceAndOnlyWhenSwitchedOn)
{
    for (bool on : {false, true}) {
        Deal(5, TypeBasic);
        // The host outlives the loop's rounds, so posts from an earlier round must not count in
        // this one.
        host.posted.clear();
        game->autoHintOn = on;
        game->ArmAutoHint(5);
        // 4.9 s is just short of the 5 s armed, and the next 200 ms pass it. The second tick after
        // that must not post again.
        clock.now += 4900;
        board_effects::TickEffects(*logic, -1, -1);
        EXPECT_FALSE(game->autoHintTimer.fired);
        clock.now += 200;
        board_effects::TickEffects(*logic, -1, -1);
        board_effects::TickEffects(*logic, -1, -1);
        // The timer fires even with hints switched off; only the posted command depends on the
        // switch.
        EXPECT_TRUE(game->autoHintTimer.fired);
        EXPECT_EQ(host.posted, on ? std::vector<int>{HintCommandId} : std::vector<int>{});
    }
}

TEST_F(BoardTest, TickRunsTheClockAndTiltsTheHoveredCell)
{
    Deal(5, TypeBasic);
    game->moveCount = 1;
    // Rounds down to a whole second and adds one if that is even: 4300 becomes 5000, 7300 becomes
    // 7000. The 60 frames of 16 ms take 960 ms, so they stay within that odd second.
    clock.now = (clock.now / 1000) * 1000 + 1000 * ((clock.now / 1000) % 2 == 0); // odd second
    game->secondMark = clock.now;
    for (int i = 0; i < 60; ++i) {
        clock.now += 16;
        board_effects::TickEffects(*logic, 1, 3);
    }
    EXPECT_EQ(game->elapsedSeconds, 0) << "not yet a second after the mark";
    EXPECT_TRUE(view.cellEffects[1][3].hovered);
    // The mirrored cell would be the hovered one if row and column were exchanged.
    EXPECT_FALSE(view.cellEffects[3][1].hovered);
    EXPECT_LT(view.cellEffects[1][3].tilt.output(), -10.0) << "odd seconds tilt to -30";
    // Another 640 ms bring the total to 1600 ms, past one second but not two. A row of -1 means no
    // hovered cell, even with a valid column.
    for (int i = 0; i < 40; ++i) {
        clock.now += 16;
        board_effects::TickEffects(*logic, -1, 0);
    }
    EXPECT_EQ(game->elapsedSeconds, 1);
    EXPECT_FALSE(view.cellEffects[1][3].hovered);
}

TEST_F(BoardTest, TurningYinYangShowsEachCompletedPathThenItsOwnFace)
{
    Deal(5, TypeBasic);
    view.pathEffect.values = {4, 2, 6};
    view.pathEffect.start = clock.now;
    std::vector<int> shown;
    // The effect clears its start time when it ends; the limit of 400 steps, 4 s in all, keeps a
    // turn that never ends from hanging the test.
    for (int i = 0; i < 400 && view.pathEffect.start != 0; ++i) {
        clock.now += 10;
        board_effects::TickEffects(*logic, -1, -1);
        const int face = board_effects::YinYangFace(view.pathEffect);
        // Only changes of face are recorded, so the expected list holds the order of the faces and
        // not how long each one shows; -1 is the yin-yang's own face.
        if (shown.empty() || shown.back() != face)
            shown.push_back(face);
    }
    EXPECT_EQ(shown, (std::vector<int>{-1, 4, 2, 6, -1}));
    EXPECT_TRUE(view.pathEffect.values.empty());
}

} // namespace
