/*
 * Builds five meshes over one 24 x 24 grid and blends neighbouring ones into the logo's shape,
 * turn and size. The constructor fills the meshes and the other methods only read them; the
 * current shape and phase are the state that moves. The calculations take a stage as an argument,
 * so a future one can be projected without moving the logo. A grid index means the same vertex in
 * each mesh, which is what lets them blend directly.
 */
#include "TorusMorph.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Turn and size of each shape, by shape index.
constexpr std::array<double, TorusMorph::kShapes> kXAngles{0, 30, 45, 60, 30};
// From Torus to TorusAgain the mesh does not change, so the swing from 75 to -75 degrees, with the
// smaller x turn, is the motion seen there.
constexpr std::array<double, TorusMorph::kShapes> kYAngles{0, 45, 75, -75, -45};
constexpr std::array<double, TorusMorph::kShapes> kScales{1, 0.9, 0.85, 0.85, 0.9};

// Radius of the ring and of the tube around it; the tube around the y axis is as wide as
// the ring so the two tubes hand over smoothly to the torus.
constexpr double kRing = 0.4;
constexpr double kTube = 0.2;

} // namespace

TorusMorph::TorusMorph()
{
    constexpr double pi = std::numbers::pi;
    for (auto& mesh : meshes_)
        mesh.resize(kRows * kColumns);
    for (unsigned i = 0; i < kRows; ++i) {
        for (unsigned j = 0; j < kColumns; ++j) {
            // Dividing by one less than the grid size makes both ends exact: row 0 gives -1 and
            // row 23 gives 1. The angles likewise run from -pi to pi, so the first and last lines
            // of vertices meet and close the tubes.
            const double a = 2.0 * i / (kRows - 1) - 1.0;
            const double b = 2.0 * j / (kColumns - 1) - 1.0;
            const double theta = 2.0 * pi * j / (kColumns - 1) - pi;
            const double phi = 2.0 * pi * i / (kRows - 1) - pi;
            const unsigned k = i * kColumns + j;
            meshes_[Sheet][k] = {a, b, 0.0};
            meshes_[TubeX][k] = {a, kTube * std::sin(theta), kTube * std::cos(theta)};
            meshes_[TubeY][k] = {kRing * std::sin(phi), b, kRing * std::cos(phi)};
            // Distance from the y axis, between 0.2 and 0.6; it stays above zero, which keeps the
            // hole open.
            const double r = kRing + kTube * std::cos(theta);
            const Vertex torus{r * std::sin(phi), kTube * std::sin(theta), r * std::cos(phi)};
            meshes_[Torus][k] = torus;
            meshes_[TorusAgain][k] = torus;
        }
    }
}

void TorusMorph::Advance()
{
    phase_ += kPhaseStep;
    // The overshoot is dropped here, while After carries it into the next shape.
    if (phase_ > 1.0) {
        phase_ = 0.0;
        shape_ = (shape_ + 1) % kShapes;
    }
}

void TorusMorph::AdvanceBy(double seconds)
{
    const Stage next = After(stage(), seconds);
    shape_ = next.shape;
    phase_ = next.phase;
}

TorusMorph::Stage TorusMorph::After(Stage from, double seconds)
{
    if (!(seconds > 0.0))
        return from;
    // A long pause moves on by whole shapes; the loop has kShapes of them.
    const double whole = std::floor(seconds * kPhasePerSecond);
    // Only the fraction is added, so the phase stays below 2 and one subtraction is enough. From
    // shape 4 at phase 0.9, 20 s add 1.2: one whole shape, then 1.1 becomes 0.1 and a second
    // shape, ending at (4 + 2) % 5 = 1.
    from.phase += seconds * kPhasePerSecond - whole;
    // Reduced before the cast, so a huge pause cannot overflow the integer.
    long long shapes = static_cast<long long>(std::fmod(whole, kShapes));
    if (from.phase > 1.0) {
        from.phase -= 1.0;
        ++shapes;
    }
    from.shape = static_cast<int>((from.shape + shapes) % kShapes);
    return from;
}

TorusMorph::Pose TorusMorph::PoseAt(Stage stage)
{
    const int n = (stage.shape + 1) % kShapes;
    const double p = stage.phase;
    return {Mix(p, kXAngles[stage.shape], kXAngles[n]), Mix(p, kYAngles[stage.shape], kYAngles[n]),
            Mix(p, kScales[stage.shape], kScales[n])};
}

TorusMorph::Pose TorusMorph::CurrentPose() const
{
    return PoseAt(stage());
}

std::vector<TorusMorph::Point> TorusMorph::Projected(Stage stage) const
{
    // As the logo is drawn: scaled, turned about x, then about y, seen straight on.
    const Pose pose = PoseAt(stage);
    constexpr double degree = std::numbers::pi / 180.0;
    const double cx = std::cos(pose.xAngle * degree);
    const double sx = std::sin(pose.xAngle * degree);
    const double cy = std::cos(pose.yAngle * degree);
    const double sy = std::sin(pose.yAngle * degree);
    std::vector<Point> points;
    points.reserve(kRows * kColumns);
    for (unsigned i = 0; i < kRows; ++i) {
        for (unsigned j = 0; j < kColumns; ++j) {
            const Vertex v = VertexAt(stage, i, j);
            // The x turn must come first, as the y turn below uses its z. Depth then serves only
            // to find the screen x and is not kept.
            const double y = pose.scale * (v.y * cx - v.z * sx);
            const double z = pose.scale * (v.y * sx + v.z * cx);
            points.push_back({pose.scale * v.x * cy + z * sy, y});
        }
    }
    return points;
}

TorusMorph::Bounds TorusMorph::CurrentBounds() const
{
    // Inverted limits far outside the logo, so the first point replaces all four.
    Bounds b{1e300, 1e300, -1e300, -1e300};
    for (const Point& p : Projected(stage())) {
        b.x0 = std::min(b.x0, p.x);
        b.x1 = std::max(b.x1, p.x);
        b.y0 = std::min(b.y0, p.y);
        b.y1 = std::max(b.y1, p.y);
    }
    return b;
}

double TorusMorph::MotionOver(double seconds) const
{
    const std::vector<Point> now = Projected(stage());
    const std::vector<Point> later = Projected(After(stage(), seconds));
    double farthest = 0.0;
    // Both lists are filled row by row, so k is the same vertex in each.
    for (std::size_t k = 0; k < now.size(); ++k)
        farthest = std::max(farthest, std::hypot(later[k].x - now[k].x, later[k].y - now[k].y));
    return farthest;
}

TorusMorph::Vertex TorusMorph::VertexAt(Stage stage, unsigned row, unsigned column) const
{
    const Vertex& from = MeshVertex(stage.shape, row, column);
    const Vertex& to = MeshVertex((stage.shape + 1) % kShapes, row, column);
    const double p = stage.phase;
    return {Mix(p, from.x, to.x), Mix(p, from.y, to.y), Mix(p, from.z, to.z)};
}

TorusMorph::Vertex TorusMorph::CurrentVertex(unsigned row, unsigned column) const
{
    return VertexAt(stage(), row, column);
}

const TorusMorph::Vertex& TorusMorph::MeshVertex(int shape, unsigned row, unsigned column) const
{
    // Must match the index order used in the constructor; a column of 24 or more would land in a
    // later row.
    return meshes_[shape][row * kColumns + column];
}
