#include "BackWinMouse.h"
#include "GameScreenState.h"
#include "GameTestDraws.h"
#include "GlSlaveButton.h"
#include "MasterWindow.h"

#include <gtest/gtest.h>

#include <array>

namespace {

class NoCapture : public BackWinMouse::MouseCapture {
  public:
    void Take() override { held = true; }
    void Let() override { held = false; }
    bool Held() const override { return held; }
    bool held = false;
};

// A slave that counts its clicks.
class Counter : public GlSlaveWindow {
  public:
    Counter(MasterWindow* master, int mask) : GlSlaveWindow(master, mask) {}
    void OnClick() override { ++clicks; }
    int clicks = 0;
};

// A card over the game (the bonus card): its click is the real cards' click.
class Card : public Counter {
  public:
    Card(MasterWindow* master, int mask) : Counter(master, mask) {}
    void OnClick() override
    {
        Counter::OnClick();
        BackWinMouse::CloseCard(App().GetGame(), App().GetView());
    }
};

// The game card opens the game choices; a choice sits on the card; the four pop-up menu
// entries with the bonus card over them, as the game lays them out; an always-shown panel
// elsewhere.
class BackWinMouseTest : public ::testing::Test {
  protected:
    BackWinMouseTest()
    {
        matrixMenu = host.AddSlave<GlSlaveButton>(ModeMatrixMenu, 0);
        matrixMenu->rect = LayoutRect{600, 100, 360, 220};
        choice = host.AddSlave<Counter>(ModeMatrixMenu);
        choice->rect = LayoutRect{660, 150, 60, 38};
        for (int i = 0; i < 4; ++i) {
            menuEntries[i] = host.AddSlave<Counter>(3);
            menuEntries[i]->rect = LayoutRect{600, 340 + 44 * i, 360, 44};
        }
        bonusCard = host.AddSlave<Card>(ModeBonus);
        bonusCard->rect = LayoutRect{600, 340, 360, 176};
        undo = host.AddSlave<Counter>(255);
        undo->rect = LayoutRect{200, 590, 56, 56};
        screen.menuArea = LayoutRect{600, 340, 360, 176};
        FillDraws(app);
        app.game->NewGame(5);
        app.game->soundsOn = false;
    }

    bool Move(int x, int y)
    {
        return BackWinMouse::Handle(host, screen, matrixMenu, {x, y, false, false}, capture);
    }
    bool Press(int x, int y)
    {
        return BackWinMouse::Handle(host, screen, matrixMenu, {x, y, true, false}, capture);
    }
    int& mode() { return app.view.screenMode; }

    FakeAppServices app;
    MasterWindow host;
    GameScreenState screen;
    NoCapture capture;
    GlSlaveButton* matrixMenu = nullptr;
    Counter* choice = nullptr;
    std::array<Counter*, 4> menuEntries{};
    Card* bonusCard = nullptr;
    Counter* undo = nullptr;
};

TEST_F(BackWinMouseTest, TheGameChoicesStayOpenWhileThePointerIsOnThem)
{
    EXPECT_TRUE(Move(620, 110));
    EXPECT_EQ(mode(), ModeMatrixMenu);
    EXPECT_TRUE(Move(670, 160)); // onto a choice
    EXPECT_EQ(mode(), ModeMatrixMenu);
    EXPECT_TRUE(Press(670, 160));
    EXPECT_EQ(choice->clicks, 1);
    EXPECT_FALSE(Move(20, 20)); // empty background
    EXPECT_EQ(mode(), ModeGame);
    // Closed, the choice no longer takes the pointer.
    EXPECT_FALSE(Move(670, 900));
    EXPECT_EQ(choice->hovered, false);
}

TEST_F(BackWinMouseTest, ThePopUpMenuOpensOnlyInsideItsAreaInGameMode)
{
    EXPECT_TRUE(Move(610, 350));
    EXPECT_TRUE(screen.menuOpen);
    EXPECT_TRUE(Move(210, 600)); // over undo, outside the menu area
    EXPECT_FALSE(screen.menuOpen);
    EXPECT_TRUE(Move(610, 350));
    EXPECT_FALSE(Move(5, 5));
    EXPECT_FALSE(screen.menuOpen);
    // In another mode the menu area does not open the menu.
    mode() = ModeStatistics;
    screen.menuOpen = false;
    EXPECT_TRUE(Move(210, 600));
    EXPECT_FALSE(screen.menuOpen);
}

TEST_F(BackWinMouseTest, PressCapturesAndReleaseLetsGo)
{
    Press(210, 600);
    EXPECT_TRUE(capture.held);
    EXPECT_EQ(undo->clicks, 1);
    BackWinMouse::Handle(host, screen, matrixMenu, {210, 600, false, true}, capture);
    EXPECT_FALSE(capture.held);
}

TEST_F(BackWinMouseTest, APressOnTheWinScreenStartsTheNextGame)
{
    Game& game = *app.game;
    const Matrix before = game.board;
    game.won = true;
    app.view.screenMode = ModeBonus;
    game.moveCount = 12;
    // Outside every panel: a new game of the same size, back in game mode.
    EXPECT_FALSE(Press(5, 5));
    EXPECT_FALSE(game.won);
    EXPECT_EQ(game.moveCount, 0);
    EXPECT_EQ(game.boardSize, 5u);
    EXPECT_EQ(mode(), ModeGame);

    // On a panel outside a tournament the same press also clicks it.
    game.won = true;
    Press(210, 600);
    EXPECT_EQ(undo->clicks, 1);
}

TEST_F(BackWinMouseTest, InATournamentTheWinPressOnlyStartsTheNextGame)
{
    Game& game = *app.game;
    game.StartSameLevelTournament(5);
    game.won = true;
    EXPECT_FALSE(Press(210, 600));
    EXPECT_FALSE(game.won);
    EXPECT_EQ(undo->clicks, 0);
    EXPECT_FALSE(capture.held);
    EXPECT_EQ(mode(), ModeGame);

    // On the bonus card too: the next game of the series, and nothing under the card.
    game.won = true;
    mode() = ModeBonus;
    EXPECT_FALSE(Press(700, 500));
    EXPECT_FALSE(game.won);
    EXPECT_EQ(bonusCard->clicks, 0);
    EXPECT_EQ(menuEntries[3]->clicks, 0);
    EXPECT_EQ(mode(), ModeGame);
}

// The bonus card covers the pop-up menu: a press anywhere on it leaves the win screen with
// the next game and reaches no menu entry (the last one would end the program).
TEST_F(BackWinMouseTest, APressOnTheBonusCardDealsTheNextGameAndNothingElse)
{
    Game& game = *app.game;
    for (int quarter = 0; quarter < 4; ++quarter) {
        SCOPED_TRACE("quarter " + std::to_string(quarter));
        const Matrix before = game.board;
        game.won = true;
        mode() = ModeBonus;
        game.moveCount = 12;
        screen.menuOpen = false;
        const int clicks = bonusCard->clicks;
        EXPECT_TRUE(Press(780, 340 + 44 * quarter + 22));
        EXPECT_FALSE(game.won);
        EXPECT_EQ(game.moveCount, 0);
        EXPECT_EQ(game.boardSize, 5u);
        EXPECT_FALSE(game.board.equals(before)) << "no new game was dealt";
        EXPECT_EQ(mode(), ModeGame);
        EXPECT_EQ(bonusCard->clicks, clicks + 1);
        for (const Counter* entry : menuEntries)
            EXPECT_EQ(entry->clicks, 0);
        EXPECT_FALSE(screen.menuOpen);
    }
    // Back on the game screen the same place is the menu again.
    EXPECT_TRUE(Move(780, 340 + 44 * 3 + 22));
    EXPECT_TRUE(screen.menuOpen);
    EXPECT_TRUE(Press(780, 340 + 44 * 3 + 22));
    EXPECT_EQ(menuEntries[3]->clicks, 1);
}

// Outside a tournament a press on the win screen also reaches an always-shown button;
// the bonus card still goes.
TEST_F(BackWinMouseTest, APressOnAButtonOnTheWinScreenClosesTheBonusCard)
{
    Game& game = *app.game;
    game.won = true;
    mode() = ModeBonus;
    EXPECT_TRUE(Press(210, 600));
    EXPECT_EQ(undo->clicks, 1);
    EXPECT_FALSE(game.won);
    EXPECT_EQ(mode(), ModeGame);
}

TEST_F(BackWinMouseTest, OnTheWinScreenEmptyBackgroundKeepsTheBonusMode)
{
    app.game->won = true;
    mode() = ModeBonus;
    EXPECT_FALSE(Move(5, 5));
    EXPECT_EQ(mode(), ModeBonus);
}

} // namespace
