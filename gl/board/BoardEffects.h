#pragma once

#include "GameTypes.h"
#include "HintMove.h"

#include <algorithm>
#include <limits>
#include <vector>

class BoardLogic;
class Game;
struct PathEffect;

// The timed effects of the board and the placement of what is drawn over the tiles.
// No GL here: the canvas binds and draws what these return. The effects advance in a
// tick driven by the clock; a paint only reads them.
namespace board_effects {

// No tick is due.
inline constexpr Clock NoTick = std::numeric_limits<Clock>::max();
// The effects advance in steps of this many milliseconds of the clock, whatever the gaps
// between ticks, so that they look the same at any frame rate.
inline constexpr Clock StepMilliseconds = 10;

// What one tick found, for whoever drives the frames of the game screen.
struct TickResult {
    bool boardChanged = false;  // the board shows something new: repaint it
    bool panelsChanged = false; // the panels show something new (hint card, screen mode)
    bool clockChanged = false;  // the game clock shows a new second
    bool animating = false;     // something moves: tick again at the next frame
    // All that moves on the board is the hint's blink: it is slow, so a modest frame rate
    // shows it as well, and only its cells (HintAreas) need drawing again.
    bool onlyHintBlinks = false;
    Clock wakeAt = NoTick; // otherwise the time something falls due
    void WakeAt(Clock at) { wakeAt = std::min(wakeAt, at); }
};

// Advances every board effect to the clock's now and carries the duties that ride on the
// board's time: music keep-alive, the automatic hint countdown and the game clock. The
// hover cell is a GL row (counted from the bottom) and a column.
TickResult TickEffects(BoardLogic& canvas, int hoverA, int hoverC);
// The same with the canvas's own hover cell.
TickResult Tick(BoardLogic& canvas);

// The tile code whose picture the yin-yang shows now, or -1 for its own face.
int YinYangFace(const PathEffect& effect);

// The hint shown on the board for the next move of the current hint.
struct HintOverlay {
    enum Kind { None, ZenSwap, Arrow } kind = None;
    double alpha = 0.0; // the blinking fade (the yin-yang hint's two pictures)
    // The arrow is drawn at full strength at every moment; its blink only changes the
    // shade of its body (0 to 1), so that a glance never catches it faint.
    double glow = 0.0;
    // ZenSwap: lower-left corner of the yin-yang's cell.
    double x = 0.0;
    double y = 0.0;
    // Arrow: from the centre of the tile to move, one cell thick, length cells long,
    // turned by angle degrees about (xCentre, (yBottom + yTop) / 2).
    double xCentre = 0.0;
    double yBottom = 0.0;
    double yTop = 0.0;
    int length = 0;
    double angle = 0.0;
    // The cross on the hint's pivot cell (lower-left corner), when set.
    bool cross = false;
    double crossX = 0.0;
    double crossY = 0.0;
};
// Places the next move of the current hint with the fade as it stands.
HintOverlay HintOverlayFor(const BoardLogic& canvas);
// Places a hint move (normalised cells) and the pivot cell ({-1, -1} for none) on a board
// of side n whose yin-yang stands at yinYang.
HintOverlay PlaceHint(const hint::HintMove& m, Cell yinYang, int n, Cell pivot);

// A rectangle of the board in its drawing coordinates (-1 to 1 across both ways).
struct BoardArea {
    double x0 = 0.0;
    double y0 = 0.0;
    double x1 = 0.0;
    double y1 = 0.0;
    bool operator==(const BoardArea&) const = default;
};
// What the hint's blink changes on the board: the cells its arrow passes over from the tile
// to move to its target (one run, or two where it wraps round the torus) and its pivot's
// cell, or the yin-yang's cell for a swap. Empty when no hint shows or for a move no arrow
// is drawn along.
std::vector<BoardArea> HintAreas(const BoardLogic& canvas);
std::vector<BoardArea> HintAreasOf(const hint::HintMove& m, Cell yinYang, int n, Cell pivot);

// The shortest way round the torus for a difference of indices.
int ShortestWrap(int d, int n);

// True while the first picture of the end-of-game pair shows.
bool EndBlinkFirst(const BoardLogic& canvas);

} // namespace board_effects
