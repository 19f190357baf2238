/*
 * Moves a keyboard pick over the entries of whichever card is open and clicks the picked one. The
 * pick is not stored here: it is the host's key focus, looked up anew in the open card's list on
 * each call, so a focus outside that list counts as no pick. The screen mode and the menu flag
 * decide which list is open, and moving, cycling and choosing all start from that answer.
 */
#include "CardKeys.h"

#include "GameScreenState.h"
#include "GameTypes.h"
#include "GameView.h"
#include "GlSlaveWindow.h"
#include "KeyFocus.h"
#include "MasterWindow.h"

#include <algorithm>

CardKeys::CardKeys(MasterWindow& host, GameScreenState& screen, GameView& view)
    : host_(host), screen_(screen), view_(view)
{
}

void CardKeys::ToggleMenu()
{
    // The flag counts only in game mode: if it is still set while another card is up, this call
    // brings the menu back instead of closing it.
    if (view_.screenMode == ModeGame && screen_.menuOpen) {
        screen_.menuOpen = false;
        Drop();
        return;
    }
    view_.screenMode = ModeGame;
    screen_.menuOpen = true;
    host_.FocusByKey(menu.empty() ? nullptr : menu.front());
}

void CardKeys::OpenGameChoices(GlSlaveWindow* marked)
{
    view_.screenMode = ModeMatrixMenu;
    screen_.menuOpen = false;
    const bool known =
        std::find(gameChoices.begin(), gameChoices.end(), marked) != gameChoices.end();
    host_.FocusByKey(known ? marked : gameChoices.empty() ? nullptr : gameChoices.front());
}

void CardKeys::PickFirstSetupEntry()
{
    host_.FocusByKey(setup.empty() ? nullptr : setup.front());
}

std::span<GlSlaveWindow* const> CardKeys::OpenEntries() const
{
    switch (view_.screenMode) {
    case ModeMatrixMenu:
        return gameChoices;
    case ModeSetup:
        return setup;
    case ModeStatistics:
        return statistics;
    case ModeGame:
        if (screen_.menuOpen)
            return menu;
        return {};
    default:
        return {};
    }
}

bool CardKeys::MenuPicked() const
{
    return view_.screenMode == ModeGame && screen_.menuOpen && PickIndex(menu) >= 0;
}

int CardKeys::PickIndex(std::span<GlSlaveWindow* const> entries) const
{
    const auto at = std::find(entries.begin(), entries.end(), host_.keyFocus());
    return at == entries.end() ? -1 : static_cast<int>(at - entries.begin());
}

void CardKeys::Move(int dx, int dy)
{
    const auto entries = OpenEntries();
    std::vector<LayoutRect> rects;
    for (const GlSlaveWindow* entry : entries)
        rects.push_back(entry->rect);
    // With nothing picked the index passed in is -1; a negative result clears the focus.
    const int next = key_focus::Step(rects, PickIndex(entries), dx, dy);
    host_.FocusByKey(next < 0 ? nullptr : entries[static_cast<std::size_t>(next)]);
}

void CardKeys::Cycle(int step)
{
    const auto entries = OpenEntries();
    const int next = key_focus::Cycle(static_cast<int>(entries.size()), PickIndex(entries), step);
    host_.FocusByKey(next < 0 ? nullptr : entries[static_cast<std::size_t>(next)]);
}

bool CardKeys::Choose()
{
    const auto entries = OpenEntries();
    const int index = PickIndex(entries);
    if (index < 0)
        return false;
    GlSlaveWindow* picked = entries[static_cast<std::size_t>(index)];
    // Both flags are read before the click, because the click's command may change the screen mode
    // they are taken from.
    const bool fromMenu = view_.screenMode == ModeGame;
    const bool gameChoice = view_.screenMode == ModeMatrixMenu;
    picked->OnClick();
    if (gameChoice) {
        view_.screenMode = ModeGame;
        Drop();
    } else if (fromMenu) {
        screen_.menuOpen = false;
        // The setup entry is known only by its place, so it has to stay first in the menu list.
        if (picked == menu.front())
            PickFirstSetupEntry();
        else
            Drop();
    }
    return true;
}

void CardKeys::Drop()
{
    host_.FocusByKey(nullptr);
}
