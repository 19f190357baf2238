#pragma once

#include "CommandIds.h"
#include "GameTypes.h"
#include "LayoutRect.h"

class GlDynamicSlaveButton;

// What the panels of the game screen share besides the game itself: the pop-up menu's
// area and open flag, and which game choice is selected (and shown by the badge).
struct GameScreenState {
    static constexpr int InitialChoice = cmd::InitialGameChoice;

    LayoutRect menuArea;
    bool menuOpen = false;
    int selectedChoice = InitialChoice;
    GlDynamicSlaveButton* badge = nullptr;

    // The game choice of a single game of that size and type (InitialChoice for a size or
    // type that has none), so that the choices show the game on the board.
    static int ChoiceOf(int boardSize, int gameType)
    {
        const int size = boardSize == 3 ? 0 : boardSize == 5 ? 1 : boardSize == 7 ? 2 : -1;
        const int type = gameType == TypeBasic    ? cmd::SlotBasic
                         : gameType == TypeFixed  ? cmd::SlotFixed
                         : gameType == TypeHidden ? cmd::SlotHidden
                         : gameType == TypeZen    ? cmd::SlotZen
                                                  : -1;
        if (size < 0 || type < 0)
            return InitialChoice;
        return cmd::SingleGame(size, static_cast<cmd::TypeSlot>(type));
    }
};
