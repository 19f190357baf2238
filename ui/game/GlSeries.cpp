/*
 * Names the current game of a series on the game card, in words chosen by SeriesGameText.
 */
#include "GlSeries.h"

#include "AppServices.h"
#include "Game.h"
#include "MasterWindow.h"
#include "PanelDraw.h"
#include "PanelText.h"

void GlSeries::Draw()
{
    const Game& game = App().GetGame();
    const Tournament* tour = game.tournament.get();
    // The tournament may be absent, so it is tested before its fields are read; the empty text
    // then draws nothing.
    const std::string text =
        tour == nullptr ? std::string()
                        : SeriesGameText(game.tournamentActive, tour->current, tour->games.size(),
                                         game.won, game.tournamentFinished);
    if (!text.empty())
        DrawPanelText(text, rect.width, rect.height, 1.0, 1.0, 1.0, master->panelFont);
}
