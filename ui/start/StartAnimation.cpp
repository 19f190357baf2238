#include "StartAnimation.h"

#include <algorithm>
#include <cmath>

void StartAnimation::Advance(int& state, TorusMorph* morph, double seconds)
{
    if (!(seconds > 0.0))
        return;
    switch (state) {
    case Fade:
        fadeLevel += kFadePerSecond * seconds;
        if (fadeLevel > 1.0)
            state = Name;
        break;
    case Name:
        blinkSeconds += seconds;
        if (morph != nullptr)
            morph->AdvanceBy(seconds);
        break;
    case Closing:
        if (morph != nullptr)
            morph->AdvanceBy(seconds);
        break;
    default:
        break;
    }
}

bool StartAnimation::CursorShown() const
{
    return static_cast<long long>(std::floor(blinkSeconds / kBlinkHalfPeriod)) % 2 == 0;
}

int StartAnimation::FrameInterval(int state, bool logoMoves) const
{
    switch (state) {
    case Fade:
        return kFadeFrameMs;
    case Name: {
        if (logoMoves)
            return kMorphFrameMs;
        // Only the cursor changes: wake when it next shows or hides.
        const double next = (std::floor(blinkSeconds / kBlinkHalfPeriod) + 1.0) * kBlinkHalfPeriod;
        return std::max(1, static_cast<int>(std::ceil((next - blinkSeconds) * 1000.0)));
    }
    case Closing:
        return kMorphFrameMs; // the credits scroll even without a logo
    default:
        return 0;
    }
}
