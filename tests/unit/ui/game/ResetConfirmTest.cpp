/*
 * Replays short scripts of presses, cancels and looks against the two-press reset confirmation.
 * Time is passed in with each step, so the tests never wait and can hit the limit to the
 * millisecond. Each script starts from a fresh object, while its steps share the armed state left
 * by those before them.
 */
#include "ResetConfirm.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Steps at clock times: a press (true when it resets), a cancel (the pointer left, the card
// closed, Escape), or a look at whether the button shows its armed picture.
TEST(ResetConfirm, OnlyASecondPressWhileArmedResets)
{
    enum Kind { Press, Cancel, Look };
    struct Step {
        Kind kind;
        Clock at;
        // Not read for a Cancel step, which has no result to compare.
        bool expect; // Press: resets; Look: armed
    };
    struct Case {
        std::string name;
        std::vector<Step> steps;
    };
    // The armed time excludes its end: after a press at 1000, a press at 1000 + hold - 1 resets,
    // but at 1000 + hold the button is already disarmed and a press only arms it again. The
    // scripts with fixed times press up to 500 ms after arming, so the hold must stay longer than
    // that.
    const Clock hold = ResetConfirm::ArmedMilliseconds;
    const std::vector<Case> cases = {
        {"one press arms and does not reset", {{Press, 1000, false}, {Look, 1001, true}}},
        {"a second press in time resets", {{Press, 1000, false}, {Press, 1000 + hold - 1, true}}},
        {"after the reset it starts over",
         {{Press, 1000, false}, {Press, 1500, true}, {Look, 1501, false}, {Press, 1600, false}}},
        {"time runs out: the next press only arms again",
         {{Press, 1000, false},
          {Look, 1000 + hold, false},
          {Press, 1000 + hold, false},
          {Press, 1000 + hold + 10, true}}},
        {"Escape or leaving disarms",
         {{Press, 1000, false},
          {Cancel, 1200, false},
          {Look, 1201, false},
          {Press, 1300, false},
          {Press, 1400, true}}},
        {"a cancel without a press changes nothing", {{Cancel, 0, false}, {Press, 10, false}}},
    };
    for (const Case& c : cases) {
        ResetConfirm confirm;
        for (const Step& s : c.steps) {
            switch (s.kind) {
            case Press:
                EXPECT_EQ(confirm.Press(s.at), s.expect) << c.name << " at " << s.at;
                break;
            case Cancel:
                confirm.Cancel();
                break;
            case Look:
                EXPECT_EQ(confirm.Armed(s.at), s.expect) << c.name << " at " << s.at;
                break;
            }
        }
    }
}

} // namespace
