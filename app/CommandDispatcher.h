#pragma once

class CommandSurface;
class Game;
struct GameView;
class HelpPager;

namespace hint {
class HintSlot;
}

// Carries out the application's commands on the game state: the menu-style commands
// 2000-2024, the GL button commands 10112-10157 and the undo key.
class CommandDispatcher {
  public:
    CommandDispatcher(Game& game, GameView& view, hint::HintSlot& hints, HelpPager& help,
                      CommandSurface& surface)
        : game_(game), view_(view), hints_(hints), help_(help), surface_(surface)
    {
    }

    // False for the ids that have no menu command (2007, 2013, 2015, 2016, 2020 and any
    // outside 2000-2024); 2018 and 2019 are taken and do nothing.
    bool OnMenuCommand(int id);
    // False, doing nothing, for ids outside 10112-10157. Every id inside clears the win
    // screen first (when there is a top window) and refreshes the top window last.
    bool OnGlCommand(int id);
    // Ctrl+Z (character 26) undoes when there is something to undo; it is taken either
    // way. Any other character is not taken (false) so that it is processed further.
    bool OnChar(int keyCode);

  private:
    void DoGlCommand(int id);

    Game& game_;
    GameView& view_;
    hint::HintSlot& hints_;
    HelpPager& help_;
    CommandSurface& surface_;
};
