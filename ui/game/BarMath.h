#pragma once

class Game;

// Where the progress bar is heading, from -1 (empty) to +1 (full): in a zen game the
// share of paths whose first cell holds its goal value, otherwise the completion ratio.
double BarTarget(const Game& game);
// The bar counts as settled (and stops asking for idle repaints) this close to its target.
bool BarSettled(double target, double output);
