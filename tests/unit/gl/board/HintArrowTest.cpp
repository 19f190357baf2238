#include "BoardTestSupport.h"

#include "BoardEffects.h"

#include <string>

namespace {

using board_effects::ArrowPieces;
using board_effects::HintOverlay;
using board_effects::PiecesOf;
using board_effects::PlaceHint;

// 5 x 5 board, cells 0.4 drawing units wide. An arrow that runs over the edge comes in two
// pieces: the first ends on the edge, the second starts on the opposite edge, and they add
// up to the arrow's length.
TEST(HintArrowPieces, AnArrowOverTheEdgeComesInTwoPiecesMeetingTheEdge)
{
    struct Piece {
        double x, y, length;
    };
    struct Case {
        std::string name;
        hint::HintMove move;
        Cell yinYang;
        std::vector<Piece> pieces;
        double angle;
    };
    const std::vector<Case> cases = {
        {"inside the board", hint::shiftMove(2, 1, 2, 3), {2, 2}, {{-0.4, 0.0, 0.8}}, 0.0},
        {"right over the edge",
         hint::shiftMove(2, 3, 2, 0),
         {2, 2},
         {{0.4, 0.0, 0.6}, {-1.0, 0.0, 0.2}},
         0.0},
        {"down over the edge",
         hint::shiftMove(4, 2, 1, 2),
         {2, 2},
         {{0.0, -0.8, 0.2}, {0.0, 1.0, 0.6}},
         270.0},
        {"up over the edge",
         hint::shiftMove(0, 1, 3, 1),
         {2, 2},
         {{-0.4, 0.8, 0.2}, {-0.4, -1.0, 0.6}},
         90.0},
        {"placed one board away, left over the edge",
         hint::shiftMove(2, 3, 2, 1),
         {0, 4},
         {{-0.8, 0.8, 0.2}, {1.0, 0.8, 0.6}},
         180.0},
    };
    for (const Case& c : cases) {
        const HintOverlay o = PlaceHint(c.move, c.yinYang, 5, Cell{-1, -1});
        ASSERT_EQ(o.kind, HintOverlay::Arrow) << c.name;
        const ArrowPieces p = PiecesOf(o, 5);
        ASSERT_EQ(p.count, static_cast<int>(c.pieces.size())) << c.name;
        for (int i = 0; i < p.count; ++i) {
            const auto& want = c.pieces[static_cast<std::size_t>(i)];
            EXPECT_NEAR(p.piece[i].x, want.x, 1e-9) << c.name << " piece " << i;
            EXPECT_NEAR(p.piece[i].y, want.y, 1e-9) << c.name << " piece " << i;
            EXPECT_NEAR(p.piece[i].length, want.length, 1e-9) << c.name << " piece " << i;
            EXPECT_EQ(p.piece[i].angle, c.angle) << c.name;
        }
    }
    // No arrow, no pieces; the yin-yang exchange has no arrow either.
    EXPECT_EQ(PiecesOf(PlaceHint(hint::shiftMove(1, 1, 1, 1), {2, 2}, 5, {-1, -1}), 5).count, 0);
    EXPECT_EQ(PiecesOf(PlaceHint(hint::crossSwapMove(), {2, 2}, 5, {-1, -1}), 5).count, 0);
}

// The arrow's blink never goes below half strength; the fade itself still runs from 0.
TEST_F(BoardTest, HintArrowKeepsHalfItsStrengthAtTheBottomOfTheBlink)
{
    Deal(5, TypeBasic, 2);
    game->CheckCompletion(true);
    hints->requestHint();
    ASSERT_TRUE(hints->nextMove().valid);
    ASSERT_NE(hints->nextMove().kind, hint::KindCrossSwap);
    for (const double fade : {0.0, 0.5, 1.0}) {
        logic->hintFade.reset(fade, clock.now);
        const HintOverlay o = board_effects::HintOverlayFor(*logic);
        EXPECT_NEAR(o.alpha, 0.5 + 0.5 * fade, 1e-12) << fade;
    }
}

} // namespace
