#pragma once

#include "LayoutRect.h"

#include <span>

// Where the arrow keys move the keyboard's pick among the entries of a card or a menu:
// to the nearest entry in the arrow's direction, as the eye goes, so that a list, a grid
// and the game choices' uneven rows all follow the arrows.
namespace key_focus {

// The entry after `current` for an arrow (dx, dy: one of them -1 or 1, the other 0; y
// grows downwards). An entry counts when its centre lies ahead of the current one's
// centre along the arrow; the nearest wins, a sideways offset counting twice as much as
// the distance ahead. With no entry ahead the pick stays. With no pick yet (current
// outside the list) the first entry is taken.
int Step(std::span<const LayoutRect> entries, int current, int dx, int dy);

// Tab and Shift+Tab: the next or the previous entry in list order, round the end.
int Cycle(int count, int current, int step);

} // namespace key_focus
