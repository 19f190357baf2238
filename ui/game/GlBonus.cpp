/*
 * Paints the bonus card from the figures held in the game and dismisses it on a click. Drawing
 * changes nothing in the game: the total is added up on the spot and not stored. A click leaves
 * the closing to BackWinMouse::CloseCard and then refreshes the application's top window, if there
 * is one.
 */
#include "GlBonus.h"

#include "AppServices.h"
#include "BackWinMouse.h"
#include "Game.h"
#include "GameView.h"
#include "MasterWindow.h"
#include "PanelDraw.h"
#include "PanelText.h"
#include "TextureSet.h"

#include <string>

#include <wx/app.h>
#include <wx/window.h>

#include <GL/gl.h>

void GlBonus::Draw()
{
    const Game& game = App().GetGame();
    if (App().GetView().screenMode != ModeBonus)
        return;
    const char* picture = "bonus.png";
    if (game.tournamentActive)
        picture = game.tournamentFinished ? "tour-bonus-total.png" : "tour-bonus.png";
    DrawPanelPicture(App().Textures().Name(picture));
    glDisable(GL_TEXTURE_2D);

    const int h = master->canvasRect.height;
    const double scale = master->deviceScale;
    BitmapFont& font = master->panelFont;
    DrawTextField(basic, BonusText(game.basicBonus), h, scale, font);
    DrawTextField(time, BonusText(game.timeBonus), h, scale, font);
    // The moves against the deal's par, golf-like: "AT PAR" or how many over it.
    std::string movesText = BonusText(game.movesBonus);
    // With a par of 12, 12 moves or fewer add " AT PAR" and 15 moves add " PAR+3". A par of 0 adds
    // nothing, and neither does a game of a series.
    if (game.par > 0 && !game.tournamentActive)
        movesText += game.moveCount <= game.par
                         ? " AT PAR"
                         : " PAR+" + std::to_string(game.moveCount - game.par);
    DrawTextField(moves, movesText, h, scale, font);
    DrawTextField(total, BonusText(game.basicBonus + game.timeBonus + game.movesBonus), h, scale,
                  font);
}

void GlBonus::OnClick()
{
    BackWinMouse::CloseCard(App().GetGame(), App().GetView());
    if (wxTheApp != nullptr && wxTheApp->GetTopWindow() != nullptr)
        wxTheApp->GetTopWindow()->Refresh();
}
