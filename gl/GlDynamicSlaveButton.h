#pragma once

#include "GlSlaveButton.h"
#include "SmoothFollower.h"

#include <functional>
#include <utility>

// The game badge of the main screen: the picture of the selected game choice, flipping
// about its vertical axis and turning about its horizontal axis. Tick advances the turn
// from the clock; Draw only reads it.
class GlDynamicSlaveButton : public GlSlaveButton {
  public:
    // Shown in every mode but the game choice (mask 191); command id 0.
    explicit GlDynamicSlaveButton(MasterWindow* master);

    void Draw() override;

    // Advances the turn to now in fixed steps of the clock (a gap of any length is
    // stepped through, up to a minute; beyond that the badge just takes up its turn).
    // Returns whether it still moves; when it does not, nextChange tells when its
    // targets move on.
    bool Tick(Clock now);
    Clock nextChange = 0;

    // The command id of the selected game-choice button; set by the screen that owns the
    // game-choice buttons. Until then the badge shows the initial choice, cmd::InitialGameChoice.
    std::function<int()> selectedChoice;

    // The farthest, in pixels of a width x height rectangle, that a corner of the badge
    // moves between its turn (flipA, turnA) and (flipB, turnB), in degrees as drawn. The
    // picture is mapped linearly across the quad, so no point of it moves farther.
    static double CornerMotion(double flipA, double turnA, double flipB, double turnB, double width,
                               double height);
    // How far the badge has moved since the frame last shown (MarkShown), in screen pixels.
    double PixelsMovedSinceShown() const;
    void MarkShown();
    // The part of the canvas (its pixels, y down) that changed since the frame last shown:
    // where the badge was shown and where it is now.
    LayoutRect ChangedArea() const;

    SmoothFollower flipFollower;
    SmoothFollower turnFollower;
    Clock epoch = 0;
    // The clock time the turn has advanced to.
    Clock lastTick = 0;

  private:
    // The badge's width and height in screen pixels.
    std::pair<double, double> PixelSize() const;

    bool moving_ = true;
    Clock lastDraw_ = 0;
    double shownFlip_ = 0.0;
    double shownTurn_ = 0.0;
};
