#include "CardKeys.h"
#include "GameScreenState.h"
#include "GameView.h"
#include "GlSlaveWindow.h"
#include "MasterWindow.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class Entry : public GlSlaveWindow {
  public:
    Entry(MasterWindow* master, int mask, LayoutRect r) : GlSlaveWindow(master, mask) { rect = r; }
    void OnClick() override { ++clicks; }
    int clicks = 0;
};

// The menu's four entries in a column; the game choices in two columns of two; setup's
// three options in a row; the statistics card's RESET.
class CardKeysTest : public ::testing::Test {
  protected:
    CardKeysTest()
    {
        for (int i = 0; i < 4; ++i)
            keys.menu.push_back(Add(3, {600, 340 + 44 * i, 360, 44}));
        for (int i = 0; i < 4; ++i)
            keys.gameChoices.push_back(
                Add(ModeMatrixMenu, {150 + 41 * (i / 2), 660 + 62 * (i % 2), 38, 60}));
        for (int i = 0; i < 3; ++i)
            keys.setup.push_back(Add(ModeSetup, {400 + 46 * i, 900, 38, 38}));
        keys.statistics.push_back(Add(ModeStatistics, {600, 880, 180, 44}));
    }
    Entry* Add(int mask, LayoutRect r)
    {
        Entry* e = host.AddSlave<Entry>(mask, r);
        entries.push_back(e);
        return e;
    }
    Entry* At(const std::vector<GlSlaveWindow*>& list, int i) const
    {
        return static_cast<Entry*>(list[static_cast<std::size_t>(i)]);
    }
    // Which entries are lit: exactly the pick.
    std::vector<GlSlaveWindow*> Lit() const
    {
        std::vector<GlSlaveWindow*> lit;
        for (GlSlaveWindow* e : entries)
            if (e->Lit())
                lit.push_back(e);
        return lit;
    }

    MasterWindow host;
    GameScreenState screen;
    GameView view;
    CardKeys keys{host, screen, view};
    std::vector<GlSlaveWindow*> entries;
};

} // namespace

TEST_F(CardKeysTest, TheMenuOpensWithItsFirstEntryPickedAndClosesAgain)
{
    keys.ToggleMenu();
    EXPECT_TRUE(screen.menuOpen);
    EXPECT_EQ(Lit(), std::vector<GlSlaveWindow*>{keys.menu[0]});
    keys.Move(0, 1);
    keys.Move(0, 1);
    EXPECT_EQ(Lit(), std::vector<GlSlaveWindow*>{keys.menu[2]});
    EXPECT_TRUE(keys.MenuPicked());
    keys.ToggleMenu();
    EXPECT_FALSE(screen.menuOpen);
    EXPECT_TRUE(Lit().empty());
    // Opened by the pointer alone, the menu leaves the arrows to the board.
    screen.menuOpen = true;
    EXPECT_FALSE(keys.MenuPicked());
    screen.menuOpen = false;
    // Over a card, the menu key leaves the card for the menu.
    view.screenMode = ModeSetup;
    keys.ToggleMenu();
    EXPECT_EQ(view.screenMode, ModeGame);
    EXPECT_TRUE(screen.menuOpen);
}

TEST_F(CardKeysTest, ChoosingAMenuEntryClicksItClosesTheMenuAndSetupPicksItsFirstOption)
{
    keys.ToggleMenu();
    keys.Cycle(1);
    ASSERT_TRUE(keys.Choose());
    EXPECT_EQ(At(keys.menu, 1)->clicks, 1);
    EXPECT_FALSE(screen.menuOpen);
    EXPECT_TRUE(Lit().empty());

    keys.ToggleMenu();
    ASSERT_TRUE(keys.Choose()); // SETUP
    EXPECT_EQ(At(keys.menu, 0)->clicks, 1);
    view.screenMode = ModeSetup; // what its command does
    EXPECT_EQ(Lit(), std::vector<GlSlaveWindow*>{keys.setup[0]});
    keys.Move(1, 0);
    ASSERT_TRUE(keys.Choose()); // a setup option stays open for more
    EXPECT_EQ(At(keys.setup, 1)->clicks, 1);
    EXPECT_EQ(view.screenMode, ModeSetup);
    EXPECT_EQ(Lit(), std::vector<GlSlaveWindow*>{keys.setup[1]});
}

TEST_F(CardKeysTest, TheGameChoicesOpenOnTheMarkedGameAndAChoiceClosesThem)
{
    keys.OpenGameChoices(keys.gameChoices[3]);
    EXPECT_EQ(view.screenMode, ModeMatrixMenu);
    EXPECT_EQ(Lit(), std::vector<GlSlaveWindow*>{keys.gameChoices[3]});
    keys.Move(-1, 0);
    keys.Move(0, -1);
    EXPECT_EQ(Lit(), std::vector<GlSlaveWindow*>{keys.gameChoices[0]});
    ASSERT_TRUE(keys.Choose());
    EXPECT_EQ(At(keys.gameChoices, 0)->clicks, 1);
    EXPECT_EQ(view.screenMode, ModeGame);
    EXPECT_TRUE(Lit().empty());
    // A mark that is not a game choice: the first is picked.
    keys.OpenGameChoices(nullptr);
    EXPECT_EQ(Lit(), std::vector<GlSlaveWindow*>{keys.gameChoices[0]});
}

TEST_F(CardKeysTest, OnlyAnEntryOfTheOpenCardIsChosen)
{
    // The statistics card opens with nothing picked: Enter does nothing until an arrow
    // picks RESET.
    view.screenMode = ModeStatistics;
    EXPECT_FALSE(keys.Choose());
    keys.Move(0, 1);
    ASSERT_TRUE(keys.Choose());
    EXPECT_EQ(At(keys.statistics, 0)->clicks, 1);
    // A pick left from a card that closed without the keys is not chosen on another.
    keys.PickFirstSetupEntry();
    view.screenMode = ModeMatrixMenu;
    EXPECT_FALSE(keys.Choose());
    EXPECT_EQ(At(keys.setup, 0)->clicks, 0);
    keys.Move(1, 0); // with none of its own picked, the card's first
    EXPECT_EQ(Lit(), std::vector<GlSlaveWindow*>{keys.gameChoices[0]});
    // Over the game, with the menu closed, nothing is there to pick.
    view.screenMode = ModeGame;
    keys.Drop();
    keys.Move(0, 1);
    EXPECT_TRUE(Lit().empty());
    EXPECT_FALSE(keys.Choose());
}
