#pragma once

#include "TorusMorph.h"

// The start screen's moving parts as functions of elapsed time: the canvas's frame timer
// advances them, its paint only reads them. The rates are those the screen always had
// at 60 frames a second, whatever rate the frames now come at. The fade level and the
// cursor's blink are kept for the whole run (a second start screen does not fade again).
struct StartAnimation {
    // The screen's states, in the order the opening form goes through them.
    enum State : int { Video = 0, Fade = 1, Name = 2, Closing = 3 };

    static constexpr double kFadeStep = 0.005;               // per 1/60 s
    static constexpr double kFadePerSecond = kFadeStep * 60; // the fade takes 3.3 s
    // The name cursor shows for 100/60 s, then hides as long.
    static constexpr double kBlinkHalfPeriod = 100.0 / 60.0;
    // The credits picture scrolls by this part of its height per second.
    static constexpr double kCreditsPerSecond = 0.02;
    // Frames of the fade and of the logo's slow morph: smooth enough, and cheap.
    static constexpr int kFadeFrameMs = 33;
    static constexpr int kMorphFrameMs = 50;
    // On the name entry the logo's next frame comes once some point of it has moved this
    // many pixels, on steps of kMorphFrameMs: its slow stretches take fewer frames. A frame
    // comes at least every kMorphMaxFrameMs.
    static constexpr double kMorphFramePixels = 1.0;
    static constexpr int kMorphMaxFrameMs = 500;

    // Moves on by `seconds` whatever moves in `state`: the fade (which ends in the name
    // entry when its level passes 1), the cursor's blink and the logo's morph (if any).
    void Advance(int& state, TorusMorph* morph, double seconds);

    bool CursorShown() const;
    // Milliseconds until the next frame while something moves in `state`; 0 when only the
    // video (at its own rate) or input change the picture. `logo` is the morph shown (none:
    // no logo moves), drawn at `pixelsPerUnit` screen pixels per unit of its coordinates.
    int FrameInterval(int state, const TorusMorph* logo = nullptr,
                      double pixelsPerUnit = 0.0) const;
    // Milliseconds from now until the logo's next frame on the name entry.
    static int MorphFrameInterval(const TorusMorph& logo, double pixelsPerUnit);

    double fadeLevel = 0.001;
    double blinkSeconds = 0.0;
};
