#include "BoardTestSupport.h"

#include "BoardEffects.h"
#include "MoveSlide.h"

#include <cmath>

namespace {

class MoveSlideTest : public BoardTest {
  protected:
    // The offset of every cell of the board (display rows and columns), x and y.
    std::vector<double> Offsets() const
    {
        std::vector<double> out;
        const int n = logic->N();
        for (int a = 0; a < n; ++a)
            for (int c = 0; c < n; ++c) {
                out.push_back(logic->CellOffsetX(a, c));
                out.push_back(logic->CellOffsetY(a, c));
            }
        return out;
    }
};

// The glide itself: it starts at rest, only ever closes in, and is over at its end.
TEST(MoveSlide, RemainingFallsFromOneToNothing)
{
    EXPECT_EQ(MoveSlide::Remaining(0), 1.0);
    EXPECT_GT(MoveSlide::Remaining(5), 0.99) << "no jump at the start";
    double last = 1.0;
    for (Clock t = 10; t < MoveSlide::Milliseconds; t += 10) {
        const double r = MoveSlide::Remaining(t);
        EXPECT_LT(r, last) << t;
        EXPECT_GT(r, 0.0) << t;
        last = r;
    }
    EXPECT_LT(last, 0.01) << "the end comes when the rest is too small to see";
    EXPECT_EQ(MoveSlide::Remaining(MoveSlide::Milliseconds), 0.0);
}

// A row moved at once: the board has its new tiles from the start and the move is counted
// once; the row is drawn behind its new place by the share of the glide still to go, as
// the clock says, however often the frames come; then it rests.
TEST_F(MoveSlideTest, RowSlidesInOnTheClockAndIsMadeOnce)
{
    for (const Clock frame : {Clock{16}, Clock{250}}) {
        SCOPED_TRACE(frame);
        Deal(5, TypeBasic, 2);
        gameHost.sounds.clear();
        const Cell at = OffLines();
        Matrix expected = game->board;
        expected.rotateRow(1, at.row);
        const Clock start = clock.now;
        logic->PlayMove(Move::Row(at.row, 1));
        const auto made = [&] {
            EXPECT_EQ(game->board, expected);
            EXPECT_EQ(game->moveCount, 1);
            EXPECT_EQ(game->undoStack.size(), 1u);
            EXPECT_EQ(gameHost.count(SoundMove), 1);
            EXPECT_EQ(gameHost.count(SoundPress), 1);
        };
        made();
        const double s = logic->CellSide();
        const int a = logic->N() - 1 - at.row;
        for (Clock t = 0; t <= MoveSlide::Milliseconds; t += frame) {
            clock.now = start + t;
            const board_effects::TickResult tick = board_effects::Tick(*logic);
            EXPECT_TRUE(tick.boardChanged) << t;
            for (int c = -1; c <= logic->N(); ++c) {
                EXPECT_DOUBLE_EQ(logic->CellOffsetX(a, c), -MoveSlide::Remaining(t) * s) << t;
                EXPECT_EQ(logic->CellOffsetX(a - 1, c), 0.0) << "other rows stay";
                EXPECT_EQ(logic->CellOffsetY(a, c), 0.0);
            }
            // Each cell shows the tile whose slide brings it nearest: the one coming in from
            // the left, once it is more than half way, the cell's own.
            EXPECT_EQ(logic->Placement(a, 2).pc, MoveSlide::Remaining(t) < 0.5 ? 2 : 3) << t;
            made();
        }
        clock.now = start + MoveSlide::Milliseconds + 1;
        board_effects::Tick(*logic);
        EXPECT_EQ(logic->Slide(), nullptr);
        EXPECT_EQ(Offsets(), std::vector<double>(Offsets().size(), 0.0));
        made();
        EXPECT_FALSE(board_effects::Tick(*logic).animating) << "a board at rest asks no frames";
    }
}

// The whole torus slides with the goal layer, which is anchored to the yin-yang; a second
// move before the first has come to rest carries on from where the tiles are; an undo in
// between ends the slide at once.
TEST_F(MoveSlideTest, TorusCarriesTheGoalAndQuickMovesCarryOn)
{
    Deal(5, TypeBasic, 2);
    const Cell yy = logic->YinYang();
    const double s = logic->CellSide();
    const Clock start = clock.now;
    logic->PlayMove(Move::Torus(1, 0));
    clock.now = start + 100;
    board_effects::Tick(*logic);
    const double r = MoveSlide::Remaining(100);
    EXPECT_DOUBLE_EQ(logic->Shifts().goalOffsetX, -r * s);
    EXPECT_DOUBLE_EQ(logic->CellOffsetX(0, 0), -r * s);
    EXPECT_DOUBLE_EQ(logic->CellOffsetX(3, 4), -r * s);

    // Where the tiles stand stays put when the next move comes: the rest rides on.
    const double before = logic->CellOffsetX(2, 2);
    logic->PlayMove(Move::Torus(1, 0));
    EXPECT_DOUBLE_EQ(logic->CellOffsetX(2, 2), before - s);
    EXPECT_EQ(logic->YinYang().col, WrapIndex(yy.col + 2, 5));
    EXPECT_EQ(game->undoStack.size(), 2u);

    game->Undo();
    EXPECT_EQ(logic->Slide(), nullptr);
    EXPECT_EQ(logic->CellOffsetX(2, 2), 0.0);
    board_effects::Tick(*logic);
    EXPECT_FALSE(logic->moveSlide.Active());
}

} // namespace
