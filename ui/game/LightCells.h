#pragma once

#include "GameTypes.h"

#include <vector>

class Game;

// One cell of the start or end light: the colour under the picture, the tile whose
// picture is drawn, and the colour the picture is tinted with.
struct LightCell {
    Colour colour;
    int tile = 0;
    Colour pictureTint{255, 255, 255, 255};
};

// The start light: in a zen game every tile value in its own colour; otherwise the
// values whose path is not complete, all tinted with the base colour.
std::vector<LightCell> StartLightCells(const Game& game);
// The end light: in a zen game one cell per path (its goal colour once complete, the
// value now at the path's first cell); otherwise the completed values in their colours.
std::vector<LightCell> EndLightCells(const Game& game);

// Half the width (beyond the centre column) of the lights' view, so that the N + 1 cells
// are square whatever the panel's proportions.
double LightViewMargin(unsigned boardSize, int panelWidth, int panelHeight);

// Colour of a tile code: its entry modulo the table's length (white without a table).
Colour TableColour(const ColourTable& table, int code);
