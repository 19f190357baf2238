#include "StartAnimation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// Runs a start screen from the fade for `seconds`, advanced `rate` times a second.
struct Session {
    StartAnimation animation;
    int state = StartAnimation::Fade;
    TorusMorph morph;
    Session(double seconds, int rate)
    {
        const int steps = static_cast<int>(std::lround(seconds * rate));
        for (int i = 0; i < steps; ++i)
            animation.Advance(state, &morph, 1.0 / rate);
    }
};

} // namespace

// What the player sees is a function of the time since the fade began, not of how many
// frames were drawn: one frame a second and sixty give the same fade level, state, cursor
// and logo at the same moments.
TEST(StartAnimation, SamePictureAtTheSameTimeWhateverTheFrameRate)
{
    struct Case {
        double seconds;
        int state;
        double fadeLevel; // < 0: past the fade, only its end matters
        bool cursor;
    };
    // The fade takes (1 - 0.001) / 0.3 = 3.33 s; the cursor shows for 5/3 s, hides for 5/3 s
    // counted from the end of the fade.
    const Case cases[] = {
        {1.0, StartAnimation::Fade, 0.301, true},
        {3.0, StartAnimation::Fade, 0.901, true},
        // From here the two runs entered the name entry at 4 s and at 3.33 s.
        {4.0, StartAnimation::Name, -1, true},
        {6.0, StartAnimation::Name, -1, false},
        {7.5, StartAnimation::Name, -1, true},
        {9.5, StartAnimation::Name, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        const Session slow(c.seconds, 1);
        const Session fast(c.seconds, 60);
        for (const Session* run : {&slow, &fast}) {
            EXPECT_EQ(run->state, c.state);
            if (c.fadeLevel >= 0) {
                EXPECT_NEAR(run->animation.fadeLevel, c.fadeLevel, 1e-9);
            } else {
                EXPECT_GT(run->animation.fadeLevel, 1.0);
            }
            EXPECT_EQ(run->animation.CursorShown(), c.cursor);
        }
        // The name entry's clock starts where the fade ended, at whatever frame that was:
        // within one slow frame of each other.
        EXPECT_NEAR(slow.animation.blinkSeconds, fast.animation.blinkSeconds, 1.0);
        EXPECT_NEAR(slow.morph.phase(), fast.morph.phase(), 0.06 + 1e-9);
    }
}

// Frames are asked for only while something moves, at a modest rate; without a logo the
// name entry wakes only when the cursor shows or hides.
TEST(StartAnimation, FrameIntervalByState)
{
    StartAnimation a;
    const TorusMorph logo;
    EXPECT_EQ(a.FrameInterval(StartAnimation::Video, &logo, 160.0), 0);
    EXPECT_EQ(a.FrameInterval(StartAnimation::Fade), StartAnimation::kFadeFrameMs);
    // A moving logo: its next visible step, on the steps of the morph's frames, or the
    // cursor if that comes first.
    const int logoMs = a.FrameInterval(StartAnimation::Name, &logo, 160.0);
    EXPECT_GE(logoMs, StartAnimation::kMorphFrameMs);
    EXPECT_LE(logoMs, StartAnimation::kMorphMaxFrameMs);
    EXPECT_EQ(logoMs % StartAnimation::kMorphFrameMs, 0);
    a.blinkSeconds = 100.0 / 60.0 - 0.02;
    EXPECT_NEAR(a.FrameInterval(StartAnimation::Name, &logo, 160.0), 20, 1);
    a.blinkSeconds = 0.0;
    EXPECT_EQ(a.FrameInterval(StartAnimation::Closing), StartAnimation::kMorphFrameMs);
    EXPECT_GE(1000 / StartAnimation::kMorphFrameMs, 20);
    EXPECT_LE(1000 / StartAnimation::kMorphFrameMs, 30);

    struct Case {
        double blinkSeconds;
        int ms;
    };
    for (const Case c : {Case{0.0, 1667}, Case{1.0, 667}, Case{1.6, 67}, Case{2.0, 1334},
                         Case{100.0 / 60.0, 1667}}) {
        SCOPED_TRACE(c.blinkSeconds);
        a.blinkSeconds = c.blinkSeconds;
        EXPECT_NEAR(a.FrameInterval(StartAnimation::Name), c.ms, 1);
    }

    // Nothing moves without time passing, and the video and closing states keep the fade.
    int state = StartAnimation::Video;
    a.fadeLevel = 0.5;
    a.Advance(state, nullptr, 10.0);
    EXPECT_EQ(state, StartAnimation::Video);
    EXPECT_DOUBLE_EQ(a.fadeLevel, 0.5);
    state = StartAnimation::Fade;
    a.Advance(state, nullptr, 0.0);
    a.Advance(state, nullptr, -1.0);
    EXPECT_DOUBLE_EQ(a.fadeLevel, 0.5);
}

// On the name entry the logo's next frame comes once it has moved about a pixel: never
// sooner than the morph's frame step, and no later than the step after the one where some
// point of it would have moved a pixel. Slow stretches of the morph take fewer frames; a
// large logo moves a pixel in every step.
TEST(StartAnimation, LogoFramesComeOnceItHasMovedAPixel)
{
    struct Case {
        double pixelsPerUnit;
        double fewest; // frames a second over the whole loop
        double most;
    };
    // The start screen's logo is 320 pixels across: 160 to a unit of its coordinates.
    for (const Case c : {Case{160.0, 5.0, 12.0}, Case{320.0, 5.0, 19.0}, Case{1e5, 20.0, 20.0},
                         Case{0.5, 2.0, 2.0}}) {
        SCOPED_TRACE(c.pixelsPerUnit);
        TorusMorph logo;
        const double loop = TorusMorph::kShapes / TorusMorph::kPhasePerSecond;
        const double step = StartAnimation::kMorphFrameMs / 1000.0;
        int frames = 0;
        for (double t = 0.0; t < loop; ++frames) {
            const int ms = StartAnimation::MorphFrameInterval(logo, c.pixelsPerUnit);
            ASSERT_GE(ms, StartAnimation::kMorphFrameMs);
            ASSERT_LE(ms, StartAnimation::kMorphMaxFrameMs);
            ASSERT_EQ(ms % StartAnimation::kMorphFrameMs, 0);
            // Up to the step before the frame, the drawn logo's edges moved less than a
            // pixel (it moves at least as far as its edges do).
            const TorusMorph::Bounds before = logo.CurrentBounds();
            TorusMorph almost = logo;
            almost.AdvanceBy(ms / 1000.0 - step);
            const TorusMorph::Bounds after = almost.CurrentBounds();
            const double edges =
                std::max({std::abs(after.x0 - before.x0), std::abs(after.x1 - before.x1),
                          std::abs(after.y0 - before.y0), std::abs(after.y1 - before.y1)});
            if (ms > StartAnimation::kMorphFrameMs) {
                EXPECT_LT(edges * c.pixelsPerUnit, StartAnimation::kMorphFramePixels) << t;
            }
            logo.AdvanceBy(ms / 1000.0);
            t += ms / 1000.0;
        }
        const double rate = frames / loop;
        EXPECT_GE(rate, c.fewest - 0.01);
        EXPECT_LE(rate, c.most + 0.01);
    }
}
