#pragma once

#include "LayoutMap.h"
#include "LayoutRect.h"

#include <string>
#include <vector>

// How the game's screens land on a real screen. Three kinds of pixels meet here:
// - design pixels: the layout files and the background pictures;
// - logical pixels: what the window system measures windows and the pointer in; the
//   layout is scaled into them by the window scale (1 unless the player asked for a
//   larger game, or the screen is too small for it);
// - device pixels: the back buffer of a GL canvas, the logical pixels times the desktop's
//   scale (2 on most high-density screens).
// Layout and hit tests work in logical pixels; only the GL viewports, scissors and
// partial copies are in device pixels.
namespace screen_scale {

// The window scales the player can step through.
inline constexpr double Choices[] = {1.0, 1.5, 2.0};

// The scale the screen suggests when the player has chosen none: the largest choice whose
// window fits the work area, on a screen that has no desktop scale of its own; else 1.
double DefaultChoice(int designWidth, int designHeight, int workWidth, int workHeight,
                     double deviceScale);

// The window scale for a design of designWidth x designHeight on a work area: the
// player's choice (0 when none was made) or else the default choice, in every case shrunk
// until the window fits the work area.
double WindowScale(int designWidth, int designHeight, int workWidth, int workHeight,
                   double deviceScale, double chosen);

// The choices whose window fits the work area; 1 is always among them (a smaller screen
// shrinks the window anyway).
std::vector<double> ChoicesThatFit(int designWidth, int designHeight, int workWidth,
                                   int workHeight);

// The next choice up (step > 0) or down (step < 0) from current among choices; current
// itself when there is none that way.
double StepChoice(double current, int step, const std::vector<double>& choices);
// The next choice up from current among choices, and from the largest back to the
// smallest: what a click on the setup page's scale box gives.
double CycleChoice(double current, const std::vector<double>& choices);
// A choice as the setup page shows it: "1", "1.5", "2".
std::string ChoiceText(double choice);

// A picture of width x height shrunk, keeping its shape, until it fits a room of
// roomWidth x roomHeight; never enlarged. Returned as (0, 0, width, height).
LayoutRect ShrinkToFit(int width, int height, int roomWidth, int roomHeight);

// A design rectangle at a window scale. Its edges are rounded, so panels that touch in
// the design still touch.
LayoutRect ScaleRect(const LayoutRect& rect, double scale);
// Every rectangle of a layout at a window scale.
void ScaleLayout(LayoutMap& map, double scale);

// A length in logical pixels as device pixels.
int ToDevice(int logical, double deviceScale);

// A rectangle of a canvas in logical pixels (y downwards) as that canvas's GL viewport in
// device pixels (y upwards); the canvas is logicalHeight logical pixels high. The panels
// have always sat one pixel higher than the exact flip; that pixel scales too.
LayoutRect DeviceViewport(const LayoutRect& rect, int logicalHeight, double deviceScale);
// A rectangle given in logical pixels from the top-left corner of a viewport (device
// pixels, y upwards), as a viewport of its own: a field inside a panel.
LayoutRect SubViewport(const LayoutRect& viewport, const LayoutRect& rect, double deviceScale);

struct BoardCell {
    int row = 0;
    int column = 0;
    bool operator==(const BoardCell&) const = default;
};
// The board cell under a point of a board canvas of clientWidth x clientHeight (logical
// pixels, y downwards) with n cells a side; a point past an edge takes the edge's cell.
BoardCell CellAt(int x, int y, int clientWidth, int clientHeight, int n);

} // namespace screen_scale
