#include "GlMoves.h"

#include "AppServices.h"
#include "Game.h"
#include "MasterWindow.h"
#include "PanelDraw.h"
#include "PanelText.h"

void GlMoves::Draw()
{
    DrawPanelText(MovesText(App().GetGame().moveCount), rect.width, rect.height, 0.95, 0.95, 1.0,
                  master->panelFont);
}
