#pragma once

#include "GameTypes.h"
#include "HintMove.h"

class BoardLogic;
class Game;
struct PathEffect;

// The per-frame effects of the board and the placement of what is drawn over the tiles.
// No GL here: the canvas binds and draws what these return.
namespace board_effects {

// Advances every board effect by one frame and carries the duties that ride on the
// board's paint: music keep-alive, the automatic hint countdown and the game clock.
// The hover cell is a GL row (counted from the bottom) and a column.
void TickEffects(BoardLogic& canvas, int hoverA, int hoverC);

// The tile code whose picture the yin-yang shows now, or -1 for its own face. Ends the
// turning yin-yang once it has shown every completed path.
int YinYangFace(PathEffect& effect);

// The hint shown on the board for the next move of the current hint.
struct HintOverlay {
    enum Kind { None, ZenSwap, Arrow } kind = None;
    double alpha = 0.0; // the blinking fade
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
// Blinks the fade and places the next move of the current hint.
HintOverlay HintOverlayFor(BoardLogic& canvas);
// Places a hint move (normalised cells) and the pivot cell ({-1, -1} for none) on a board
// of side n whose yin-yang stands at yinYang.
HintOverlay PlaceHint(const hint::HintMove& m, Cell yinYang, int n, Cell pivot);

// The shortest way round the torus for a difference of indices.
int ShortestWrap(int d, int n);

// Advances the end-of-game blink by one paint; true while the first picture of the pair
// shows.
bool AdvanceEndBlink(BoardLogic& canvas);

} // namespace board_effects
