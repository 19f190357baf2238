/*
 * Prints the score, worked out afresh by ScoreText on each draw from the multiplier, game type and
 * progress count.
 */
#include "GlScore.h"

#include "AppServices.h"
#include "Game.h"
#include "MasterWindow.h"
#include "PanelDraw.h"
#include "PanelText.h"

void GlScore::Draw()
{
    const Game& game = App().GetGame();
    DrawPanelText(ScoreText(game.typeMultiplier, game.gameType, game.progressCount), rect.width,
                  rect.height, 0.9, 0.9, 0.9, master->panelFont);
}
