#include "MakeAppWindows.h"

#ifdef DRAVO_HAVE_GAME_SCREEN
#include "GameWindows.h"
#else
#include "PendingAppWindows.h"
#endif

std::unique_ptr<AppWindows> MakeAppWindows(AppServices& app, Game& game, GameView& view,
                                           hint::HintSlot& hints, HelpPager& help,
                                           const std::string& installedDataFolder)
{
#ifdef DRAVO_HAVE_GAME_SCREEN
    return std::make_unique<GameWindows>(app, game, view, hints, help, installedDataFolder);
#else
    // A build without the game screen shows a plain stand-in window.
    (void)app;
    (void)game;
    (void)view;
    (void)hints;
    (void)help;
    (void)installedDataFolder;
    return std::make_unique<PendingAppWindows>();
#endif
}
