/*
 * Turns elapsed seconds into fade, blink and morph progress, and works out how long the caller can
 * wait for the next frame. Advance changes the levels and may switch the caller's state from Fade
 * to Name; the interval methods only look ahead from those values.
 */
#include "StartAnimation.h"

#include <algorithm>
#include <cmath>

void StartAnimation::Advance(int& state, TorusMorph* morph, double seconds)
{
    // Written as a negation so that NaN is turned away along with zero and negative times.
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

int StartAnimation::FrameInterval(int state, const TorusMorph* logo, double pixelsPerUnit) const
{
    switch (state) {
    case Fade:
        return kFadeFrameMs;
    case Name: {
        // The cursor's next showing or hiding, and the logo's next visible step.
        const double next = (std::floor(blinkSeconds / kBlinkHalfPeriod) + 1.0) * kBlinkHalfPeriod;
        // Rounded up so the frame does not come before the switch: at 1.0 s, 666.7 ms are left,
        // giving 667. The minimum of 1 keeps clear of 0, which means no timed frame.
        const int cursor = std::max(1, static_cast<int>(std::ceil((next - blinkSeconds) * 1000.0)));
        if (logo == nullptr)
            return cursor;
        return std::min(cursor, MorphFrameInterval(*logo, pixelsPerUnit));
    }
    case Closing:
        return kMorphFrameMs; // the credits scroll even without a logo
    default:
        return 0;
    }
}

int StartAnimation::MorphFrameInterval(const TorusMorph& logo, double pixelsPerUnit)
{
    // Tries 50, 100, up to 450 ms; 500 is returned unmeasured.
    for (int ms = kMorphFrameMs; ms < kMorphMaxFrameMs; ms += kMorphFrameMs)
        if (logo.MotionOver(ms / 1000.0) * pixelsPerUnit >= kMorphFramePixels)
            return ms;
    return kMorphMaxFrameMs;
}
