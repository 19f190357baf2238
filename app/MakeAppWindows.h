#pragma once

#include "AppWindows.h"

#include <memory>

class Game;
class HelpPager;
namespace hint {
class HintSlot;
}

// The windows the application uses: the one place where the real screens plug in. The
// game, the hint slot and the help pager outlive the windows.
std::unique_ptr<AppWindows> MakeAppWindows(Game& game, hint::HintSlot& hints, HelpPager& help);
