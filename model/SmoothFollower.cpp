#include "SmoothFollower.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>

namespace {

// Bounds the work of one update for a system that never comes to rest.
constexpr double kMaxSubSteps = 100000.0;

} // namespace

SmoothFollower::SmoothFollower()
{
    deriveStepLimits();
}

void SmoothFollower::deriveStepLimits()
{
    // Eigenvalues of the state matrix.
    const double trace = static_cast<double>(a11_) + a22_;
    const double det = static_cast<double>(a11_) * a22_ - static_cast<double>(a12_) * a21_;
    const std::complex<double> root = std::sqrt(std::complex<double>(trace * trace / 4.0 - det));
    const std::complex<double> poles[2] = {trace / 2.0 + root, trace / 2.0 - root};
    stableStep_ = std::numeric_limits<double>::infinity();
    double fastest = 0.0;
    double slowestDecay = std::numeric_limits<double>::infinity();
    for (const std::complex<double>& p : poles) {
        const double decay = -p.real();
        slowestDecay = std::min(slowestDecay, decay);
        const double size2 = std::norm(p);
        fastest = std::max(fastest, std::sqrt(size2));
        if (size2 == 0.0)
            continue;
        if (p.imag() == 0.0) {
            // A forward Euler step multiplies this mode by 1 + h p: keep that within (0, 1),
            // so a mode that decays without ringing still does.
            stableStep_ = std::min(stableStep_, 0.5 / std::abs(p.real()));
        } else {
            // |1 + h p| < 1 needs h < 2 decay / |p|^2; stay at half of that.
            stableStep_ =
                std::min(stableStep_, decay > 0.0 ? decay / size2 : 1.0 / std::sqrt(size2));
        }
    }
    // A sub-step moves the fastest mode by at most 2 % of the way.
    accurateStep_ = fastest > 0.0 ? std::min(stableStep_, 0.02 / fastest) : stableStep_;
    // After 50 time constants of the slowest mode the old state is gone (e^-50).
    restHorizon_ =
        slowestDecay > 0.0 ? 50.0 / slowestDecay : std::numeric_limits<double>::infinity();
}

void SmoothFollower::configure(double p1, double p2, double initial, Clock now)
{
    a11_ = 0.0f;
    a12_ = 1.0f;
    a21_ = static_cast<float>(-p1 * p2);
    a22_ = static_cast<float>(p1 + p2);
    b1_ = 0.0f;
    b2_ = static_cast<float>(p1 * p2);
    c1_ = 1.0f;
    c2_ = 0.0f;
    d_ = 0.0f;
    const double sigma = -(p1 + p2) / 2.0;
    riseTime_ = sigma > 0.0 ? static_cast<float>(2.2 / sigma) : 0.0f;
    settlingTime_ = sigma > 0.0 ? static_cast<float>(4.6 / sigma) : 0.0f;
    deriveStepLimits();
    reset(initial, now);
}

void SmoothFollower::setCoefficients(float a11, float a12, float a21, float a22, float b1, float b2,
                                     float c1, float c2, float d)
{
    a11_ = a11;
    a12_ = a12;
    a21_ = a21;
    a22_ = a22;
    b1_ = b1;
    b2_ = b2;
    c1_ = c1;
    c2_ = c2;
    d_ = d;
    // No rise time: every update is integrated in small sub-steps.
    riseTime_ = 0.0f;
    settlingTime_ = 0.0f;
    deriveStepLimits();
}

SmoothFollower SmoothFollower::standard()
{
    SmoothFollower f;
    f.setCoefficients(0, 1, -30, -11, 0, 30, 1, 0, 0);
    return f;
}

SmoothFollower SmoothFollower::wobble()
{
    SmoothFollower f;
    f.setCoefficients(0, 1, -100, -5, 0, 1, 100, 0, 0);
    return f;
}

void SmoothFollower::reset(double u, Clock now)
{
    const double det = static_cast<double>(a11_) * a22_ - static_cast<double>(a12_) * a21_;
    if (det != 0.0) {
        // The equilibrium of the system for a constant input u.
        x1_ = (static_cast<double>(b2_) * a12_ - static_cast<double>(b1_) * a22_) * u / det;
        x2_ = (static_cast<double>(b1_) * a21_ - static_cast<double>(b2_) * a11_) * u / det;
    } else {
        x1_ = u;
        x2_ = 0.0;
    }
    dx1_ = 0.0;
    dx2_ = 0.0;
    y_ = x1_;
    lastUpdate_ = now;
}

double SmoothFollower::step(double u, double dt)
{
    if (!(dt > 0.0))
        dt = 0.0;
    // Past the horizon a constant input has settled the state completely.
    dt = std::min(dt, restHorizon_);
    long steps = 1;
    double h = dt;
    double maxStep = stableStep_;
    // A long frame would make the explicit integration unstable: split it.
    if (dt > 0.2 * riseTime_) {
        steps = 100;
        h = static_cast<float>(dt * 0.01);
        maxStep = accurateStep_;
    }
    // A gap of seconds (nothing drawn meanwhile) needs more and shorter steps still.
    if (h > maxStep) {
        const double needed = std::min(std::ceil(dt / maxStep), kMaxSubSteps);
        steps = static_cast<long>(needed);
        h = dt / needed;
    }
    for (long i = 0; i < steps; ++i) {
        dx1_ = a11_ * x1_ + a12_ * x2_ + b1_ * u;
        dx2_ = a21_ * x1_ + a22_ * x2_ + b2_ * u;
        y_ = c1_ * x1_ + c2_ * x2_ + d_ * u;
        x1_ += h * dx1_;
        x2_ += h * dx2_;
    }
    return y_;
}

double SmoothFollower::advance(double u, Clock now)
{
    const double dt = static_cast<double>(now - lastUpdate_) / 1000.0;
    lastUpdate_ = now;
    return step(u, dt);
}
