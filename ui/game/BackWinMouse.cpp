#include "BackWinMouse.h"

#include "AppServices.h"
#include "Game.h"
#include "GameScreenState.h"
#include "GlSlaveWindow.h"
#include "MasterWindow.h"

bool BackWinMouse::Handle(MasterWindow& host, GameScreenState& state,
                          const GlSlaveWindow* matrixMenuButton, const Event& event,
                          MouseCapture& capture)
{
    Game& game = App().GetGame();

    // A press on the win screen starts the next game; in a tournament that is all the
    // press does.
    if (event.leftDown && game.won) {
        const bool tournament = game.tournamentActive;
        game.LeaveWinScreen();
        if (tournament)
            return false;
    }

    if (event.leftDown)
        capture.Take();
    else if (event.leftUp && capture.Held())
        capture.Let();

    if (matrixMenuButton != nullptr && matrixMenuButton->rect.Contains(event.x, event.y))
        game.screenMode = ModeMatrixMenu;

    if (!host.RouteMouse(event.x, event.y, event.leftDown)) {
        if (!game.won)
            game.screenMode = ModeGame;
        state.menuOpen = false;
        return false;
    }
    if (game.screenMode == ModeGame)
        state.menuOpen = state.menuArea.Contains(event.x, event.y);
    if (event.leftDown && host.activeSlave != nullptr)
        host.activeSlave->OnClick();
    return true;
}
