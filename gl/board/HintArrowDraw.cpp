#include "HintArrowDraw.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

namespace board_effects {

namespace {

constexpr double Pi = 3.14159265358979323846;

// Points along the arrow's axis t and across it w, turned onto the board.
struct Frame {
    double x, y, ux, uy;
    void Vertex(double t, double w) const { glVertex2d(x + ux * t - uy * w, y + uy * t + ux * w); }
};

// The arrow grown by `grow` on every side (0 for the body itself).
void ArrowShapeAt(const Frame& f, double length, const ArrowShape& a, double s, double grow)
{
    const double headBase = std::max(0.0, length - a.headLength * s);
    const double half = a.shaftWidth * s / 2.0 + grow;
    // Shaft, from the tail's centre to the head's base.
    glBegin(GL_QUADS);
    f.Vertex(0.0, -half);
    f.Vertex(headBase, -half);
    f.Vertex(headBase, half);
    f.Vertex(0.0, half);
    glEnd();
    // Head: a triangle whose rim keeps its width along the slanted sides.
    const double hw = a.headWidth * s / 2.0;
    const double hl = length - headBase;
    const double slant = std::sqrt(hl * hl + hw * hw);
    glBegin(GL_TRIANGLES);
    f.Vertex(headBase - grow, -hw - grow * (slant + hw) / hl);
    f.Vertex(length + grow * slant / hw, 0.0);
    f.Vertex(headBase - grow, hw + grow * (slant + hw) / hl);
    glEnd();
    // Tail: a round dot.
    const double r = a.tailRadius * s + grow;
    glBegin(GL_TRIANGLE_FAN);
    f.Vertex(0.0, 0.0);
    for (int i = 0; i <= 24; ++i) {
        const double angle = 2.0 * Pi * i / 24.0;
        f.Vertex(r * std::cos(angle), r * std::sin(angle));
    }
    glEnd();
}

double OnBoard(double v)
{
    while (v >= 1.0)
        v -= 2.0;
    while (v < -1.0)
        v += 2.0;
    return v;
}

void DrawCross(const HintOverlay& o, double s, TextureName cross)
{
    glEnable(GL_TEXTURE_2D);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glBindTexture(GL_TEXTURE_2D, cross);
    glColor4d(1.0, 1.0, 1.0, 1.0);
    // Its place may lie one board away: the copies on every side bring it onto the board
    // (the viewport clips the rest).
    glBegin(GL_QUADS);
    for (int oy = -2; oy <= 2; oy += 2)
        for (int ox = -2; ox <= 2; ox += 2) {
            const double x0 = o.crossX + ox;
            const double y0 = o.crossY + oy;
            glTexCoord2d(0.0, 0.0);
            glVertex2d(x0, y0);
            glTexCoord2d(0.0, 1.0);
            glVertex2d(x0, y0 + s);
            glTexCoord2d(1.0, 1.0);
            glVertex2d(x0 + s, y0 + s);
            glTexCoord2d(1.0, 0.0);
            glVertex2d(x0 + s, y0);
        }
    glEnd();
}

} // namespace

void DrawHintMarks(const HintOverlay& o, int n, TextureName cross)
{
    if (o.kind != HintOverlay::Arrow || n <= 0)
        return;
    const double s = 2.0 / n;
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    if (o.cross)
        DrawCross(o, s, cross);
    if (o.length <= 0)
        return;
    const int turn = static_cast<int>(std::lround(o.angle)) % 360;
    const double ux = turn == 0 ? 1.0 : turn == 180 ? -1.0 : 0.0;
    const double uy = turn == 90 ? 1.0 : turn == 270 ? -1.0 : 0.0;
    const double x = OnBoard(o.xCentre);
    const double y = OnBoard((o.yBottom + o.yTop) / 2.0);
    const double length = o.length * s;
    const ArrowShape shape;
    // The arrow as it stands and its copy one board back: the part beyond the edge shows
    // where the torus brings it in again.
    // (The copy shows only where the arrow runs past the edge; the viewport clips the rest.)
    const Frame frames[2] = {{x, y, ux, uy}, {x - 2.0 * ux, y - 2.0 * uy, ux, uy}};
    glDisable(GL_TEXTURE_2D);
    const double g = std::clamp(o.glow, 0.0, 1.0);
    // Every rim before any body, so that no rim crosses the body of the other copy.
    glColor4d(0.06, 0.06, 0.09, 1.0);
    for (const Frame& f : frames)
        ArrowShapeAt(f, length, shape, s, shape.outline * s);
    glColor4d(1.0, 0.80 + 0.20 * g, 0.25 + 0.75 * g, 1.0);
    for (const Frame& f : frames)
        ArrowShapeAt(f, length, shape, s, 0.0);
    glEnable(GL_TEXTURE_2D);
}

} // namespace board_effects
