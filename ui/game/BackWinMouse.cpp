#include "BackWinMouse.h"

#include "AppServices.h"
#include "Game.h"
#include "GameScreenState.h"
#include "GameView.h"
#include "GlSlaveWindow.h"
#include "MasterWindow.h"

bool BackWinMouse::Handle(MasterWindow& host, GameScreenState& state,
                          const GlSlaveWindow* matrixMenuButton, const Event& event,
                          MouseCapture& capture)
{
    Game& game = App().GetGame();
    GameView& view = App().GetView();

    // A press on the win screen starts the next game; in a tournament that is all the
    // press does. Otherwise the same press goes on to the panel under it in the win
    // screen's mode: over the bonus card that is the card (whose click only returns to
    // the game screen now), never the menu entries the card covers.
    bool leftWinScreen = false;
    if (event.leftDown && game.won) {
        const bool tournament = game.tournamentActive;
        game.LeaveWinScreen();
        if (tournament) {
            view.screenMode = ModeGame;
            return false;
        }
        leftWinScreen = true;
    }

    if (event.leftDown)
        capture.Take();
    else if (event.leftUp && capture.Held())
        capture.Let();

    if (matrixMenuButton != nullptr && matrixMenuButton->rect.Contains(event.x, event.y))
        view.screenMode = ModeMatrixMenu;

    if (!host.RouteMouse(event.x, event.y, event.leftDown)) {
        if (!game.won)
            view.screenMode = ModeGame;
        state.menuOpen = false;
        return false;
    }
    if (view.screenMode == ModeGame)
        state.menuOpen = state.menuArea.Contains(event.x, event.y);
    if (event.leftDown && host.activeSlave != nullptr)
        host.activeSlave->OnClick();
    // Whatever took the press, the win screen is behind us: the card goes with it.
    if (leftWinScreen && view.screenMode == ModeBonus)
        view.screenMode = ModeGame;
    return true;
}

void BackWinMouse::CloseCard(Game& game, GameView& view)
{
    view.screenMode = ModeGame;
    if (game.won)
        game.LeaveWinScreen();
}
