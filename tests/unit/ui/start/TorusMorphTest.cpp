#include "TorusMorph.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr unsigned kLast = TorusMorph::kRows - 1;

} // namespace

TEST(TorusMorph, MeshesFollowTheirShapes)
{
    const TorusMorph morph;
    for (unsigned i = 0; i < TorusMorph::kRows; ++i) {
        for (unsigned j = 0; j < TorusMorph::kColumns; ++j) {
            const auto& sheet = morph.MeshVertex(TorusMorph::Sheet, i, j);
            EXPECT_DOUBLE_EQ(sheet.x, 2.0 * i / kLast - 1.0);
            EXPECT_DOUBLE_EQ(sheet.y, 2.0 * j / kLast - 1.0);
            EXPECT_EQ(sheet.z, 0.0);

            // The tube around x keeps the sheet's x and lies on a circle of radius 0.2.
            const auto& tubeX = morph.MeshVertex(TorusMorph::TubeX, i, j);
            EXPECT_DOUBLE_EQ(tubeX.x, sheet.x);
            EXPECT_NEAR(std::hypot(tubeX.y, tubeX.z), 0.2, 1e-12);

            // The tube around y keeps the sheet's y and lies on a circle of radius 0.4.
            const auto& tubeY = morph.MeshVertex(TorusMorph::TubeY, i, j);
            EXPECT_DOUBLE_EQ(tubeY.y, sheet.y);
            EXPECT_NEAR(std::hypot(tubeY.x, tubeY.z), 0.4, 1e-12);

            // Every torus vertex is 0.2 away from the ring of radius 0.4 in the x-z plane.
            const auto& torus = morph.MeshVertex(TorusMorph::Torus, i, j);
            const double ring = std::hypot(torus.x, torus.z);
            EXPECT_NEAR(std::hypot(ring - 0.4, torus.y), 0.2, 1e-12);
            const auto& again = morph.MeshVertex(TorusMorph::TorusAgain, i, j);
            EXPECT_EQ(again.x, torus.x);
            EXPECT_EQ(again.y, torus.y);
            EXPECT_EQ(again.z, torus.z);
        }
    }
    // The grid's seams close: the first and last column of a tube meet.
    const auto& first = morph.MeshVertex(TorusMorph::TubeX, 5, 0);
    const auto& last = morph.MeshVertex(TorusMorph::TubeX, 5, kLast);
    EXPECT_NEAR(first.y, last.y, 1e-12);
    EXPECT_NEAR(first.z, last.z, 1e-12);
    // theta = -pi at column 0: the tube starts at the bottom of its circle.
    EXPECT_NEAR(first.z, -0.2, 1e-12);
}

TEST(TorusMorph, FirstDrawingIsTheFlatSheetAlmostUnturned)
{
    TorusMorph morph;
    morph.Advance();
    EXPECT_EQ(morph.shape(), TorusMorph::Sheet);
    EXPECT_DOUBLE_EQ(morph.phase(), 0.001);
    const auto pose = morph.CurrentPose();
    EXPECT_NEAR(pose.xAngle, 0.03, 1e-12);
    EXPECT_NEAR(pose.yAngle, 0.045, 1e-12);
    EXPECT_NEAR(pose.scale, 0.9999, 1e-12);
    // A vertex has moved 0.1 % of the way from the sheet to the tube.
    const auto v = morph.CurrentVertex(3, 7);
    const auto& from = morph.MeshVertex(TorusMorph::Sheet, 3, 7);
    const auto& to = morph.MeshVertex(TorusMorph::TubeX, 3, 7);
    EXPECT_NEAR(v.y, 0.999 * from.y + 0.001 * to.y, 1e-15);
    EXPECT_NEAR(v.z, 0.001 * to.z, 1e-15);
}

TEST(TorusMorph, ThousandthDrawingIsExactlyTheTubeAroundX)
{
    TorusMorph morph;
    for (int k = 0; k < 999; ++k)
        morph.Advance();
    EXPECT_EQ(morph.shape(), TorusMorph::Sheet); // still on the way after 999 drawings
    morph.Advance();
    EXPECT_EQ(morph.shape(), TorusMorph::TubeX);
    EXPECT_EQ(morph.phase(), 0.0);
    const auto pose = morph.CurrentPose();
    EXPECT_EQ(pose.yAngle, 45.0);
    EXPECT_EQ(pose.xAngle, 30.0);
    EXPECT_EQ(pose.scale, 0.9);
    for (unsigned i : {0u, 11u, kLast}) {
        for (unsigned j : {0u, 6u, kLast}) {
            const auto v = morph.CurrentVertex(i, j);
            const auto& tube = morph.MeshVertex(TorusMorph::TubeX, i, j);
            EXPECT_EQ(v.x, tube.x);
            EXPECT_EQ(v.y, tube.y);
            EXPECT_EQ(v.z, tube.z);
        }
    }
}

TEST(TorusMorph, LoopOfFiveShapesWrapsToTheSheet)
{
    TorusMorph morph;
    const int expected[] = {1, 2, 3, 4, 0};
    for (int shape : expected) {
        for (int k = 0; k < 1000; ++k)
            morph.Advance();
        ASSERT_EQ(morph.shape(), shape);
    }
    EXPECT_EQ(morph.nextShape(), 1);
    for (int k = 0; k < 4000; ++k)
        morph.Advance();
    EXPECT_EQ(morph.shape(), TorusMorph::TubeY);
    // Half way from the last tube back to the sheet: the turn runs from -45 to 0 degrees.
    for (int k = 0; k < 500; ++k)
        morph.Advance();
    const auto pose = morph.CurrentPose();
    EXPECT_NEAR(pose.yAngle, -22.5, 1e-9);
    EXPECT_NEAR(pose.scale, 0.95, 1e-9);
}

TEST(TorusMorph, TextureCoordinatesSpanThePicture)
{
    EXPECT_EQ(TorusMorph::TexS(0), 0.0);
    EXPECT_EQ(TorusMorph::TexS(kLast), 1.0);
    EXPECT_DOUBLE_EQ(TorusMorph::TexT(1), 1.0 / 23.0);
}

// The morph runs on the clock: one step per 1/60 s. Advanced once a second, sixty times a
// second, or across one long pause, it shows the same shape at the same time.
TEST(TorusMorph, SameShapeAtTheSameTimeWhateverTheFrameRate)
{
    struct Case {
        double seconds;
        int shape;
        double phase;
    };
    // 1000 steps = 16.67 s per shape; the loop of five takes 83.3 s.
    const Case cases[] = {
        {1.0, TorusMorph::Sheet, 0.06},      {10.0, TorusMorph::Sheet, 0.6},
        {20.0, TorusMorph::TubeX, 0.2},      {50.0, TorusMorph::Torus, 1.0},
        {60.0, TorusMorph::TorusAgain, 0.6}, {85.0, TorusMorph::Sheet, 0.1},
        {170.0, TorusMorph::Sheet, 0.2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        TorusMorph once;
        once.AdvanceBy(c.seconds);
        TorusMorph everySecond;
        TorusMorph sixty;
        for (int s = 0; s < static_cast<int>(c.seconds); ++s) {
            everySecond.AdvanceBy(1.0);
            for (int f = 0; f < 60; ++f)
                sixty.AdvanceBy(1.0 / 60.0);
        }
        for (const TorusMorph* m : {&once, &everySecond, &sixty}) {
            // Phase 1 of one shape and phase 0 of the next are the same picture.
            const double phase = m->shape() == c.shape ? m->phase() : m->phase() + 1.0;
            EXPECT_EQ(m->shape() == c.shape ? c.shape : (c.shape + 1) % TorusMorph::kShapes,
                      m->shape());
            EXPECT_NEAR(phase, c.phase, 1e-6);
        }
    }
    // No time, no change.
    TorusMorph still;
    still.AdvanceBy(0.0);
    still.AdvanceBy(-3.0);
    EXPECT_EQ(still.shape(), TorusMorph::Sheet);
    EXPECT_DOUBLE_EQ(still.phase(), 0.0);
}

// The part of its rectangle the logo covers, which is all a logo frame redraws: the whole
// rectangle for the flat sheet, a narrow band for the tube turned about its axis.
TEST(TorusMorph, BoundsHoldTheDrawnShape)
{
    TorusMorph morph;
    TorusMorph::Bounds b = morph.CurrentBounds();
    EXPECT_NEAR(b.x0, -1.0, 1e-12);
    EXPECT_NEAR(b.x1, 1.0, 1e-12);
    EXPECT_NEAR(b.y0, -1.0, 1e-12);
    EXPECT_NEAR(b.y1, 1.0, 1e-12);

    // The tube around x: scaled by 0.9, turned 30 degrees about x and 45 about y. Its
    // circle of radius 0.2 spans +-0.18 up and down; across, its ends reach
    // 0.9 cos 45 plus the circle's 0.18 sin 45.
    morph.AdvanceBy(1.0 / TorusMorph::kPhasePerSecond + 1e-9);
    ASSERT_EQ(morph.shape(), TorusMorph::TubeX);
    b = morph.CurrentBounds();
    const double half = std::sqrt(0.5);
    EXPECT_NEAR(b.y1, 0.18, 0.002);
    EXPECT_NEAR(b.y0, -0.18, 0.002);
    EXPECT_NEAR(b.x1, 0.9 * half + 0.18 * half, 0.002);
    EXPECT_NEAR(b.x0, -(0.9 * half + 0.18 * half), 0.002);
}

// Looking ahead tells the same stage as moving on; how far the drawn logo moves over a
// time holds every edge of its bounds, is nothing without time and something with it.
TEST(TorusMorph, LookingAheadMatchesMovingOn)
{
    for (const double at : {0.0, 8.0, 16.6, 30.0, 55.0, 70.0, 83.0}) {
        TorusMorph morph;
        morph.AdvanceBy(at);
        for (const double ahead : {0.05, 0.5, 5.0, 100.0}) {
            SCOPED_TRACE(testing::Message() << at << " s, " << ahead << " s ahead");
            TorusMorph moved = morph;
            moved.AdvanceBy(ahead);
            const TorusMorph::Stage seen = TorusMorph::After(morph.stage(), ahead);
            EXPECT_EQ(seen.shape, moved.shape());
            EXPECT_EQ(seen.phase, moved.phase());

            const double motion = morph.MotionOver(ahead);
            const TorusMorph::Bounds a = morph.CurrentBounds();
            const TorusMorph::Bounds b = moved.CurrentBounds();
            for (const double edge : {b.x0 - a.x0, b.x1 - a.x1, b.y0 - a.y0, b.y1 - a.y1})
                EXPECT_LE(std::abs(edge), motion + 1e-12);
            EXPECT_GT(motion, 0.0);
            // Within a stage the vertices move in straight lines while the logo turns a
            // little: twice the time, about twice the way.
            const double end = morph.phase() + 2 * ahead * TorusMorph::kPhasePerSecond;
            if (ahead == 0.05 && end < 1.0) {
                EXPECT_NEAR(morph.MotionOver(2 * ahead), 2 * motion, 0.1 * motion);
            }
        }
        EXPECT_EQ(morph.MotionOver(0.0), 0.0);
        EXPECT_EQ(morph.MotionOver(-1.0), 0.0);
    }
}
