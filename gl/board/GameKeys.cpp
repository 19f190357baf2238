/*
 * Translates key presses into commands for the sink or into calls on the keyboard cursor,
 * depending on what the screen shows. OnKey tries groups of keys in a fixed order: Control
 * combinations, keys that work everywhere, the help, cards and menu, the keys that open cards, and
 * last the board. The order decides what an arrow or Enter means, since the first group that takes
 * a key ends the search. True means the key is used up, even when nothing happens; false leaves it
 * to others.
 */
#include "GameKeys.h"

#include "BoardLogic.h"
#include "Game.h"

#include <wx/defs.h>

#include <optional>

namespace {

// An arrow key, the keypad's too, as the step it takes (rows downwards).
struct Arrow {
    int rows;
    int columns;
};

// Exactly one part of the step is nonzero, which the choice of a Pick command below relies on. A
// key that is no arrow gives an empty optional.
std::optional<Arrow> ArrowOf(int keyCode)
{
    switch (keyCode) {
    case WXK_UP:
    case WXK_NUMPAD_UP:
        return Arrow{-1, 0};
    case WXK_DOWN:
    case WXK_NUMPAD_DOWN:
        return Arrow{1, 0};
    case WXK_LEFT:
    case WXK_NUMPAD_LEFT:
        return Arrow{0, -1};
    case WXK_RIGHT:
    case WXK_NUMPAD_RIGHT:
        return Arrow{0, 1};
    default:
        return std::nullopt;
    }
}

} // namespace

bool GameKeys::OnKey(int keyCode, bool control, bool shift)
{
    const Game& game = logic_.game();
    if (control) {
        switch (keyCode) {
        case 'Z':
            // Undo and redo would change the board under a path being held, so they are held back
            // then and after a win. The key still counts as used, so it does not reach anything
            // else.
            if (!cursor.HoldingPath() && !game.won)
                sink_(shift ? Command::Redo : Command::Undo);
            return true;
        case 'Y':
            if (!cursor.HoldingPath() && !game.won)
                sink_(Command::Redo);
            return true;
        case 'Q':
            sink_(Command::Quit);
            return true;
        default:
            // Control with other keys stays free for the rest of the program.
            return false;
        }
    }
    switch (keyCode) {
    case WXK_F1:
        sink_(Command::Help);
        return true;
    case WXK_F11:
        sink_(Command::FullScreen);
        return true;
    case WXK_ESCAPE:
        // The cursor gets Escape first; only when it has no use for it does the key leave the win
        // screen or close a card.
        if (cursor.Escape())
            return true;
        if (game.won)
            sink_(Command::LeaveWinScreen);
        else
            sink_(Command::CloseCard);
        return true;
    default:
        break;
    }
    // Over the help the arrows and the page keys turn its pages.
    if (logic_.view().screenMode == ModeHelp) {
        // Keys not listed here fall through to the groups below, so a card can still be opened by
        // its letter from the help.
        switch (keyCode) {
        case WXK_LEFT:
        case WXK_NUMPAD_LEFT:
        case WXK_PAGEUP:
        case WXK_NUMPAD_PAGEUP:
            sink_(Command::HelpPrevious);
            return true;
        case WXK_RIGHT:
        case WXK_NUMPAD_RIGHT:
        case WXK_PAGEDOWN:
        case WXK_NUMPAD_PAGEDOWN:
            sink_(Command::HelpNext);
            return true;
        case WXK_HOME:
        case WXK_NUMPAD_HOME:
            sink_(Command::HelpFirst);
            return true;
        case WXK_END:
        case WXK_NUMPAD_END:
            sink_(Command::HelpLast);
            return true;
        default:
            break;
        }
    }
    // Over the cards with entries, and the menu, the arrows, Tab, Enter and Space pick and
    // choose among the entries.
    const int mode = logic_.view().screenMode;
    // The menu is not a screen mode of its own, so it is asked for through menuOpen, which may be
    // unset; calling an empty function would throw, hence the test before the call.
    const bool menu = mode == ModeGame && !game.won && menuOpen && menuOpen();
    if ((mode & (ModeSetup | ModeStatistics | ModeMatrixMenu)) != 0 || menu) {
        if (const auto arrow = ArrowOf(keyCode)) {
            // Rows are tested first. When they are 0 and columns is not negative, the only arrow
            // left is the one to the right.
            sink_(arrow->rows < 0      ? Command::PickUp
                  : arrow->rows > 0    ? Command::PickDown
                  : arrow->columns < 0 ? Command::PickLeft
                                       : Command::PickRight);
            return true;
        }
        switch (keyCode) {
        case WXK_TAB:
        case WXK_NUMPAD_TAB:
            sink_(shift ? Command::PickPrevious : Command::PickNext);
            return true;
        case WXK_RETURN:
        case WXK_NUMPAD_ENTER:
        case WXK_SPACE:
        case WXK_NUMPAD_SPACE:
            sink_(Command::Choose);
            return true;
        default:
            break;
        }
    }
    // The cards open from anywhere but the win screen, which Escape leaves first.
    switch (keyCode) {
    case WXK_F10:
        // A held path blocks the card as a win does: the drag has to be finished or given up
        // first.
        if (!game.won && !cursor.HoldingPath())
            sink_(Command::OpenMenu);
        return true;
    case 'G':
        if (!game.won && !cursor.HoldingPath())
            sink_(Command::OpenGameChoices);
        return true;
    case 'S':
        if (!game.won && !cursor.HoldingPath())
            sink_(Command::OpenSetup);
        return true;
    case 'T':
        if (!game.won && !cursor.HoldingPath())
            sink_(Command::OpenStatistics);
        return true;
    default:
        break;
    }
    // The rest plays the board: not over a card or the win screen.
    const bool onBoard = (logic_.view().screenMode & (ModeGame | ModeHint)) != 0 && !game.won;
    if (const auto arrow = ArrowOf(keyCode)) {
        // Off the board an arrow does nothing but is still used up, so it cannot move the focus or
        // scroll elsewhere.
        if (onBoard)
            cursor.Arrow(arrow->rows, arrow->columns, shift);
        return true;
    }
    switch (keyCode) {
    case 'H':
        // FollowHint is tried first, and the hint command is sent only when it returns false. Off
        // the board neither happens.
        if (onBoard && !cursor.FollowHint())
            sink_(Command::ShowHint);
        return true;
    case 'N':
        if (!game.won && !cursor.HoldingPath())
            sink_(Command::NewGame);
        return true;
    // Enter gets this far only when no card with entries and no open menu has taken it as a
    // choice.
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
        if (onBoard)
            cursor.Enter();
        return true;
    default:
        return false;
    }
}
