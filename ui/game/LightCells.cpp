/*
 * Builds the cell lists for the start and end lights from the game's state, and works out the view
 * margin that keeps their cells square. Both lists take colours through TableColour, where entry 0
 * serves as the base colour. They are built afresh at each call, so they follow the game as it
 * stands.
 */
#include "LightCells.h"

#include "Game.h"

namespace {

// Needs n above zero: adding zero would never bring a negative v up.
int Reduce(int v, int n)
{
    while (v < 0)
        v += n;
    return v % n;
}

} // namespace

Colour TableColour(const ColourTable& table, int code)
{
    if (table.empty())
        return Colour{255, 255, 255, 255};
    const int n = static_cast<int>(table.size());
    return table[static_cast<std::size_t>(Reduce(code, n))];
}

std::vector<LightCell> StartLightCells(const Game& game)
{
    std::vector<LightCell> cells;
    const Colour base = TableColour(game.colourTable, 0);
    if (game.gameType == TypeZen) {
        for (int v = 1; v <= static_cast<int>(game.boardSize) + 1; ++v)
            cells.push_back(LightCell{TableColour(game.colourTable, v), v});
        return cells;
    }
    for (int v : game.missingValues)
        cells.push_back(LightCell{base, v, base});
    return cells;
}

std::vector<LightCell> EndLightCells(const Game& game)
{
    std::vector<LightCell> cells;
    if (game.gameType == TypeZen) {
        const int n = static_cast<int>(game.boardSize);
        // Empty paths are skipped, so the list can be shorter than the paths; a path without a
        // completion flag counts as incomplete.
        for (std::size_t k = 0; k < game.paths.size(); ++k) {
            if (game.paths[k].empty())
                continue;
            const int row = Reduce(game.paths[k].front().row, n);
            const int col = Reduce(game.paths[k].front().col, n);
            const bool complete = k < game.pathComplete.size() && game.pathComplete[k];
            const Colour colour = complete
                                      ? TableColour(game.colourTable, game.goalBoard.at(row, col))
                                      : TableColour(game.colourTable, 0);
            cells.push_back(LightCell{colour, game.board.at(row, col)});
        }
        return cells;
    }
    for (const auto& [value, colour] : game.completedColours)
        cells.push_back(LightCell{colour, value});
    return cells;
}

double LightViewMargin(unsigned boardSize, int panelWidth, int panelHeight)
{
    if (panelHeight <= 0)
        return 0.0;
    const double r = static_cast<double>(panelWidth) / panelHeight;
    // For size 4 and a 200 x 500 panel, r is 0.4 and the margin 0.5: a view 2 wide and 5 high,
    // with cells of 100 pixels.
    return ((boardSize + 1) * r - 1.0) / 2.0;
}
