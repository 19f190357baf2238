/*
 * Holds one constant list of keys, each with the screen it is filed under and a text of what it
 * does. All hands out a read-only view of that list, so its callers see the same entries in the
 * same order and nothing has to be set up first.
 */
#include "KeyTable.h"

#include <array>

namespace key_table {

namespace {

// The array's length is deduced from the entries, so a key is added by adding a line. An entry has
// room for one screen; further ones are named in its text, as Escape does for the win and closing
// screens. Long texts are split into adjacent literals that join into one, so the blank at the end
// of a part must stay.
constexpr std::array kKeys = {
    Key{"Arrows", Screen::Board, "move the cursor over the board; on a card or the menu, pick"},
    Key{"Shift+arrow", Screen::Board,
        "slide the cursor's row or column; on the yin-yang, the torus"},
    Key{"Enter", Screen::Board,
        "exchange the yin-yang's row and column, take or let go of a path; start a new game; "
        "on a card or the menu, choose what is picked"},
    Key{"H", Screen::Board, "a hint; again, its next move"},
    Key{"Ctrl+Z", Screen::Board, "undo"},
    Key{"Ctrl+Y", Screen::Board, "redo"},
    Key{"Ctrl+Shift+Z", Screen::Board, "redo"},
    Key{"N", Screen::GameWindow, "a new game of this size and type"},
    Key{"F1", Screen::GameWindow, "help"},
    Key{"F10", Screen::GameWindow, "the menu (setup, statistics, help, exit), or close it"},
    Key{"G", Screen::GameWindow, "the game choices: size, type, series"},
    Key{"S", Screen::GameWindow, "setup"},
    Key{"T", Screen::GameWindow, "statistics"},
    Key{"Tab", Screen::Card, "on a card or the menu, pick the next entry"},
    Key{"Shift+Tab", Screen::Card, "on a card or the menu, pick the entry before"},
    Key{"F11", Screen::GameWindow, "full screen on or off"},
    Key{"Escape", Screen::GameWindow, "close a card, leave the win screen, end the closing screen",
        "Esc"},
    Key{"Ctrl+Q", Screen::GameWindow, "save and quit; on the closing screen, end it"},
    Key{"Ctrl+plus", Screen::GameWindow, "a larger window"},
    Key{"Ctrl+minus", Screen::GameWindow, "a smaller window"},
    Key{"Left", Screen::Help, "the previous page"},
    Key{"Right", Screen::Help, "the next page"},
    Key{"Page Up", Screen::Help, "the previous page", "PgUp"},
    Key{"Page Down", Screen::Help, "the next page", "PgDn"},
    Key{"Home", Screen::Help, "the first page"},
    Key{"End", Screen::Help, "the last page, the keys"},
    Key{"Ctrl+Enter", Screen::StartScreen, "continue the last game of the name typed"},
    Key{"Space", Screen::Card,
        "on a card or the menu, choose what is picked; end the closing "
        "screen"},
};

} // namespace

std::span<const Key> All()
{
    // The array has static storage, so the view stays valid for the whole run.
    return kKeys;
}

} // namespace key_table
