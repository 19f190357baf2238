#include "MakeAppWindows.h"

#ifdef DRAVO_HAVE_GAME_SCREEN
#include "GameWindows.h"
#else
#include "PendingAppWindows.h"
#endif

std::unique_ptr<AppWindows> MakeAppWindows(Game& game, hint::HintSlot& hints, HelpPager& help)
{
#ifdef DRAVO_HAVE_GAME_SCREEN
    return std::make_unique<GameWindows>(game, hints, help);
#else
    // A build without the game screen shows a plain stand-in window.
    (void)game;
    (void)hints;
    (void)help;
    return std::make_unique<PendingAppWindows>();
#endif
}
