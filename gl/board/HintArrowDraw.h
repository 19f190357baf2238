#pragma once

#include "BoardEffects.h"
#include "TextureName.h"

// GL drawing of the hint's marks on the board (drawing units -1 ... 1, current viewport).
namespace board_effects {

// The shape of the arrow in cells: a shaft from the centre of the tile to move to the
// head, whose tip is the centre of the target cell; a round tail marks where it starts.
struct ArrowShape {
    double shaftWidth = 0.22;
    double headLength = 0.46;
    double headWidth = 0.66;
    double tailRadius = 0.17;
    double outline = 0.07; // the dark rim around every part
};

// The pivot's ring first, then the arrow over it: an arrow that comes back over the
// board's edge onto the ring's cell still shows its head. The arrow is one unbroken shape
// from tail to head; where it leaves the board it comes back in from the opposite edge.
// It is drawn opaque: a dark rim that reads on light tiles and a light body that reads on
// dark ones, the body's colour blinking between gold (glow 0) and white (glow 1).
void DrawHintMarks(const HintOverlay& overlay, int n, TextureName cross);

} // namespace board_effects
