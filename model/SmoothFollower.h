#pragma once

#include "GameTypes.h"

// A two-state linear system that follows a target value: the filter behind every
// animation of the game (tilts, spins, slides, fades).
class SmoothFollower {
  public:
    // The standard follower: poles -5 and -6, unit gain.
    SmoothFollower();

    // Configures from two negative real poles and resets to the initial value.
    void configure(double p1, double p2, double initial, Clock now = 0);
    // Sets the coefficients directly; every later step is then sub-stepped.
    void setCoefficients(float a11, float a12, float a21, float a22, float b1, float b2, float c1,
                         float c2, float d);
    static SmoothFollower standard();
    static SmoothFollower wobble();

    void reset(double u, Clock now = 0);
    // Integrates towards u over dt seconds and returns the output. Stable for any dt: a
    // long gap (the window was hidden, the owner was not drawn) is sub-stepped.
    double step(double u, double dt);
    // Integrates towards u over the time since the last update.
    double advance(double u, Clock now);

    double output() const { return y_; }
    double x1() const { return x1_; }
    double x2() const { return x2_; }
    float riseTime() const { return riseTime_; }
    float settlingTime() const { return settlingTime_; }

  private:
    double x1_ = 0.0;
    double x2_ = 0.0;
    double dx1_ = 0.0;
    double dx2_ = 0.0;
    double y_ = 0.0;
    float a11_ = 0, a12_ = 1, a21_ = -30, a22_ = -11, b1_ = 0, b2_ = 30, c1_ = 1, c2_ = 0, d_ = 0;
    float riseTime_ = 0.0f;
    float settlingTime_ = 0.0f;
    Clock lastUpdate_ = 0;
    // From the coefficients: the longest integration step that stays stable and does not
    // ring where the system itself does not; the sub-step short enough that a follower
    // updated once a second moves as one updated every frame; and the time after which a
    // constant input has left no trace of the old state (longer gaps integrate that far).
    double stableStep_ = 0.0;
    double accurateStep_ = 0.0;
    double restHorizon_ = 0.0;

    void deriveStepLimits();
};
