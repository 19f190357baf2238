#pragma once

// How often a canvas may show a new frame. Every GL canvas of the game asks the driver to
// wait for the display's refresh at each swap (where the driver offers it), and the
// frame timers never ask for frames faster than the display shows them, so a drag or an
// animation never draws frames nobody sees.
namespace swap_pacing {

// Asks the driver to pace the swaps of the current context's drawable to the display
// (swap interval 1). Call with the canvas's context current, at every paint if need be
// (it asks the driver once per drawable). False where the driver does not offer it; the
// frame timer's cap is then the only pacing.
bool PaceSwaps();

// The shortest gap between two frame requests: one refresh of the display.
int FrameMilliseconds();

// Whether ShowRectangle can show a part of the current drawable (a context is current and
// the driver can copy a part of the back buffer), so that a caller draws only that part.
bool CanShowRectangles();

// Shows a rectangle of the current drawable's back buffer (window coordinates, origin at
// the bottom left) without a whole swap. False where the driver cannot: the caller then
// repaints the whole canvas.
bool ShowRectangle(int x, int y, int width, int height);

} // namespace swap_pacing
