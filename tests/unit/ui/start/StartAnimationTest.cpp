#include "StartAnimation.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(a.FrameInterval(StartAnimation::Video, true), 0);
    EXPECT_EQ(a.FrameInterval(StartAnimation::Fade, false), StartAnimation::kFadeFrameMs);
    EXPECT_EQ(a.FrameInterval(StartAnimation::Name, true), StartAnimation::kMorphFrameMs);
    EXPECT_EQ(a.FrameInterval(StartAnimation::Closing, false), StartAnimation::kMorphFrameMs);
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
        EXPECT_NEAR(a.FrameInterval(StartAnimation::Name, false), c.ms, 1);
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
