#pragma once

#include <span>
#include <vector>

class GlSlaveWindow;
class MasterWindow;
struct GameScreenState;
struct GameView;

// The keys' rules for the menu and the cards with entries (game choices, setup,
// statistics): a pick, lit as under the pointer, that the arrows and Tab move among the
// open card's entries, and Enter or Space chooses as a click would. Kept apart from the
// window so that the rules run without one.
class CardKeys {
  public:
    CardKeys(MasterWindow& host, GameScreenState& screen, GameView& view);

    // Each card's entries, in the order Tab takes them.
    std::vector<GlSlaveWindow*> menu;
    std::vector<GlSlaveWindow*> gameChoices;
    std::vector<GlSlaveWindow*> setup;
    std::vector<GlSlaveWindow*> statistics;

    // The menu card over the game, its first entry picked; open already, it closes.
    void ToggleMenu();
    // The game choices, the game marked on them picked (`marked`: one of gameChoices).
    void OpenGameChoices(GlSlaveWindow* marked);
    // Setup's first option picked (the card itself opens by its command).
    void PickFirstSetupEntry();
    // An arrow (dx, dy, y downwards) or Tab (step 1) and Shift+Tab (step -1) over the open
    // card: the pick moves among its entries; with none picked yet, the first is.
    void Move(int dx, int dy);
    void Cycle(int step);
    // Chooses the pick as a click does. A game choice closes the card (its game is dealt);
    // the menu closes, and its setup entry picks setup's first option. False when no
    // entry of the open card is picked.
    bool Choose();
    // The pointer took over, or the card closed: no pick.
    void Drop();
    // The entries of the card open now (none when no card with entries is open).
    std::span<GlSlaveWindow* const> OpenEntries() const;
    // The menu is open with one of its entries picked: opened by its key, not merely
    // under the pointer, so the arrows are the menu's and not the board's.
    bool MenuPicked() const;

  private:
    int PickIndex(std::span<GlSlaveWindow* const> entries) const;

    MasterWindow& host_;
    GameScreenState& screen_;
    GameView& view_;
};
