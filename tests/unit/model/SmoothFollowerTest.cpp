#include "SmoothFollower.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

struct FollowerKind {
    std::string name;
    SmoothFollower (*make)(Clock now);
    // Whether the system itself rings past its target (the wobble spring does by design).
    bool rings;
};

SmoothFollower Poles(double p1, double p2, Clock now)
{
    SmoothFollower f;
    f.configure(p1, p2, 0.0, now);
    return f;
}

// Every kind of follower the game uses: the two direct sets and the pole pairs of the
// badge, the board's effects and the path glide.
const std::vector<FollowerKind>& Kinds()
{
    static const std::vector<FollowerKind> kinds = {
        {"standard",
         [](Clock now) {
             SmoothFollower f = SmoothFollower::standard();
             f.reset(0.0, now);
             return f;
         },
         false},
        {"wobble",
         [](Clock now) {
             SmoothFollower f = SmoothFollower::wobble();
             f.reset(0.0, now);
             return f;
         },
         true},
        {"poles -10 -20", [](Clock now) { return Poles(-10.0, -20.0, now); }, false},
        {"poles -10 -12", [](Clock now) { return Poles(-10.0, -12.0, now); }, false},
    };
    return kinds;
}

// The largest excursion past the target of the wobble spring (damping ratio 0.25) for a
// step of the input: exp(-pi z / sqrt(1 - z^2)) of the step.
const double kWobbleOvershoot = std::exp(-M_PI * 0.25 / std::sqrt(1.0 - 0.25 * 0.25));

} // namespace

// A follower that was not advanced for a long time (its owner was not drawn) takes the
// whole gap in one update. It must land on its target, never beyond what the system
// itself does, and go on from there calmly.
TEST(SmoothFollower, LongGapsStayBetweenStartAndTarget)
{
    constexpr double target = 180.0;
    for (const FollowerKind& kind : Kinds()) {
        for (const Clock gapMs : {Clock{1000}, Clock{12000}, Clock{120000}}) {
            SCOPED_TRACE(kind.name + ", gap of " + std::to_string(gapMs) + " ms");
            const Clock start = 5000;
            SmoothFollower f = kind.make(start);
            // A few frames of motion first, then the gap, then frames again.
            Clock now = start;
            std::vector<double> outputs;
            for (int frame = 0; frame < 6; ++frame)
                outputs.push_back(f.advance(target, now += 16));
            outputs.push_back(f.advance(target, now += gapMs));
            const double afterGap = f.x1() * (kind.rings ? 100.0 : 1.0); // the output
            for (int frame = 0; frame < 120; ++frame)
                outputs.push_back(f.advance(target, now += 16));

            const double slack = kind.rings ? kWobbleOvershoot * target : 1e-9;
            for (const double y : outputs) {
                ASSERT_TRUE(std::isfinite(y));
                EXPECT_GE(y, -slack);
                EXPECT_LE(y, target + slack);
            }
            // Even the slowest of them has come almost all the way after a second; the
            // wobble spring still swings within its own decaying envelope (decay rate 2.5/s).
            const double seconds = static_cast<double>(gapMs) / 1000.0;
            EXPECT_NEAR(afterGap, target,
                        (kind.rings ? 1.1 * std::exp(-2.5 * seconds) + 1e-9 : 0.03) * target);
            EXPECT_NEAR(f.output(), target, 0.01 * target);
            // ... and is not still moving (x2 is the rate of x1, which is the output / 100
            // for the wobble spring).
            EXPECT_NEAR(f.x2() * (kind.rings ? 100.0 : 1.0), 0.0, 0.05 * target);
        }
    }
}

// Starting a follower with a clock far from its last update (it was reset long ago) is
// the same as a long gap.
TEST(SmoothFollower, FirstAdvanceLongAfterTheResetLandsOnTheTarget)
{
    for (const FollowerKind& kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        SmoothFollower f = kind.make(0);
        EXPECT_NEAR(f.advance(1.0, 3'600'000), 1.0, 1e-6); // an hour later
        EXPECT_NEAR(f.advance(1.0, 3'600'016), 1.0, 1e-6);
    }
}

// The animations are functions of time: sampled at the same moments, a follower updated
// once a second and one updated 60 times a second show the same value (up to the
// integration's own small error), and a 12 s gap changes nothing either.
TEST(SmoothFollower, SameValueAtTheSameTimeWhateverTheUpdateRate)
{
    for (const FollowerKind& kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        SmoothFollower slow = kind.make(0);
        SmoothFollower fast = kind.make(0);
        SmoothFollower gap = kind.make(0);
        Clock fastClock = 0;
        int fastFrame = 0;
        for (int second = 1; second <= 14; ++second) {
            const double target = second <= 6 ? 1.0 : -1.0; // the target moves at t = 6 s
            slow.advance(target, second * 1000);
            // 60 frames a second on the millisecond clock: 16 or 17 ms apart.
            while (fastClock < second * 1000) {
                ++fastFrame;
                fastClock = static_cast<Clock>(std::llround(fastFrame * 1000.0 / 60.0));
                fast.advance(target, fastClock);
            }
            if (second == 1 || second == 2 || second == 13 || second == 14)
                gap.advance(target, second * 1000);
            SCOPED_TRACE("t = " + std::to_string(second) + " s");
            // The wobble spring still rings for a second or so after each change of the
            // target: a little more of the integration's error shows there.
            const double tolerance = kind.rings ? 0.02 : 2e-3;
            EXPECT_NEAR(slow.x1() * (kind.rings ? 100.0 : 1.0),
                        fast.x1() * (kind.rings ? 100.0 : 1.0), tolerance);
            if (second == 1 || second == 2 || second >= 13) {
                EXPECT_NEAR(gap.x1(), slow.x1(), tolerance / (kind.rings ? 100.0 : 1.0));
            }
        }
        EXPECT_NEAR(fast.output(), -1.0, 1e-3);
    }
}
