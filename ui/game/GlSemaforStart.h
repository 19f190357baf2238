#pragma once

#include "GlSlaveWindow.h"

#include <vector>

struct LightCell;

// The start light: a stack of the tile values still to be gathered.
class GlSemaforStart : public GlSlaveWindow {
  public:
    explicit GlSemaforStart(MasterWindow* master) : GlSlaveWindow(master, 255) {}
    void Draw() override;
    // The lights are silent.
    void OnHover(bool) override {}
};

// Draws a light's cells bottom to top in a panel of the given size: first their colours
// on the cell background, then their pictures.
void DrawLightCells(const std::vector<LightCell>& cells, int panelWidth, int panelHeight);
