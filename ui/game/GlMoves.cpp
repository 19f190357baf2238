#include "GlMoves.h"

#include "AppServices.h"
#include "Game.h"
#include "HintSlot.h"
#include "MasterWindow.h"
#include "PanelDraw.h"
#include "PanelText.h"

void GlMoves::Draw()
{
    const Game& game = App().GetGame();
    std::string text = MovesText(game.moveCount);
    // The deal's par beside the moves, once one is known.
    if (game.par > 0)
        text += " " + hint::parText(game.par, game.parProven);
    DrawPanelText(text, rect.width, rect.height, 0.95, 0.95, 1.0, master->panelFont);
}
