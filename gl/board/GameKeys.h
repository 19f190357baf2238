#pragma once

#include "KeyboardCursor.h"

#include <functional>

class BoardLogic;

// The keys of the game screen. Board keys go to the keyboard cursor; the others become
// the commands the buttons and the menu give, carried out by whoever owns the screen.
class GameKeys {
  public:
    enum class Command {
        Undo,
        Redo,
        ShowHint,
        NewGame,
        Help,
        CloseCard,      // the open card (help, setup, statistics, game choices, hint)
        LeaveWinScreen, // as a click on the bonus card
        FullScreen,
        Quit,
        HelpPrevious, // the help's pages
        HelpNext,
        HelpFirst,
        HelpLast,
        OpenMenu, // the menu card: open, or closed again
        OpenGameChoices,
        OpenSetup,
        OpenStatistics,
        // Over an open card or the menu: the arrows and Tab move the pick among its
        // entries, Enter and Space choose the one picked.
        PickUp,
        PickDown,
        PickLeft,
        PickRight,
        PickNext,
        PickPrevious,
        Choose,
    };
    using CommandSink = std::function<void(Command)>;

    GameKeys(BoardLogic& logic, CommandSink sink)
        : cursor(logic), logic_(logic), sink_(std::move(sink))
    {
    }

    // A key press with the toolkit's key code (letters upper case). True when taken; keys
    // that are not the game's are left to the rest of the program.
    bool OnKey(int keyCode, bool control, bool shift);

    KeyboardCursor cursor;
    // Whether the menu card is open for the keys (its entries then take the arrows); none:
    // never.
    std::function<bool()> menuOpen;

  private:
    BoardLogic& logic_;
    CommandSink sink_;
};
