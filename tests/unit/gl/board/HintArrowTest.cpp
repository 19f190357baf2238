#include "BoardTestSupport.h"

#include "BoardEffects.h"

#include <string>

namespace {

using board_effects::HintOverlay;
using board_effects::PlaceHint;

// 5 x 5 board, cells 0.4 drawing units wide. The arrow starts at the centre of the tile to
// move and runs the shortest way round the torus.
TEST(HintArrowPlacement, ArrowTakesTheShortestWayFromTheTileToMove)
{
    struct Case {
        std::string name;
        hint::HintMove move;
        Cell yinYang;
        double x, y; // centre of the tile to move
        int length;
        double angle;
    };
    const std::vector<Case> cases = {
        {"inside the board", hint::shiftMove(2, 1, 2, 3), {2, 2}, -0.4, 0.0, 2, 0.0},
        {"right over the edge", hint::shiftMove(2, 3, 2, 0), {2, 2}, 0.4, 0.0, 2, 0.0},
        {"three right is two left", hint::shiftMove(2, 1, 2, 4), {2, 2}, -0.4, 0.0, 2, 180.0},
        {"down over the edge", hint::shiftMove(4, 2, 1, 2), {2, 2}, 0.0, -0.8, 2, 270.0},
        {"up over the edge", hint::shiftMove(0, 1, 3, 1), {2, 2}, -0.4, 0.8, 2, 90.0},
        {"placed one board away", hint::shiftMove(2, 3, 2, 1), {0, 4}, 1.2, 0.8, 2, 180.0},
    };
    for (const Case& c : cases) {
        const HintOverlay o = PlaceHint(c.move, c.yinYang, 5, Cell{-1, -1});
        ASSERT_EQ(o.kind, HintOverlay::Arrow) << c.name;
        EXPECT_NEAR(o.xCentre, c.x, 1e-9) << c.name;
        EXPECT_NEAR((o.yBottom + o.yTop) / 2.0, c.y, 1e-9) << c.name;
        EXPECT_EQ(o.length, c.length) << c.name;
        EXPECT_EQ(o.angle, c.angle) << c.name;
    }
    EXPECT_EQ(PlaceHint(hint::shiftMove(1, 1, 1, 1), {2, 2}, 5, {-1, -1}).length, 0);
    EXPECT_EQ(PlaceHint(hint::crossSwapMove(), {2, 2}, 5, {-1, -1}).kind, HintOverlay::ZenSwap);
}

// The arrow is opaque at every moment of its blink: the fade only shades its body.
TEST_F(BoardTest, HintArrowKeepsItsFullStrengthThroughTheBlink)
{
    Deal(5, TypeBasic, 2);
    game->CheckCompletion(true);
    hints->requestHint();
    ASSERT_TRUE(hints->nextMove().valid);
    ASSERT_NE(hints->nextMove().kind, hint::KindCrossSwap);
    for (const double fade : {0.0, 0.5, 1.0}) {
        logic->hintFade.reset(fade, clock.now);
        const HintOverlay o = board_effects::HintOverlayFor(*logic);
        EXPECT_EQ(o.alpha, 1.0) << fade;
        EXPECT_NEAR(o.glow, fade, 1e-12);
    }
}

} // namespace
