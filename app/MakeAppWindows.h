#pragma once

#include "AppWindows.h"

#include <memory>
#include <string>

class AppServices;
class Game;
struct GameView;
class HelpPager;
namespace hint {
class HintSlot;
}

// The windows the application uses: the one place where the real screens plug in. The
// application's services, the game, the screen's view of it, the hint slot and the help pager
// outlive the windows; installedDataFolder holds the files that come with the game.
std::unique_ptr<AppWindows> MakeAppWindows(AppServices& app, Game& game, GameView& view,
                                           hint::HintSlot& hints, HelpPager& help,
                                           const std::string& installedDataFolder);
