#include "BackWinMouse.h"
#include "GameScreenState.h"
#include "GameTestDraws.h"
#include "GlSlaveButton.h"
#include "MasterWindow.h"

#include <gtest/gtest.h>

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

// The game card opens the game choices; a choice sits on the card; a menu panel and an
// always-shown panel elsewhere.
class BackWinMouseTest : public ::testing::Test {
  protected:
    BackWinMouseTest()
    {
        matrixMenu = host.AddSlave<GlSlaveButton>(ModeMatrixMenu, 0);
        matrixMenu->rect = LayoutRect{600, 100, 360, 220};
        choice = host.AddSlave<Counter>(ModeMatrixMenu);
        choice->rect = LayoutRect{660, 150, 60, 38};
        menuEntry = host.AddSlave<Counter>(3);
        menuEntry->rect = LayoutRect{600, 340, 360, 44};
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
    int& mode() { return app.game->screenMode; }

    FakeAppServices app;
    MasterWindow host;
    GameScreenState screen;
    NoCapture capture;
    GlSlaveButton* matrixMenu = nullptr;
    Counter* choice = nullptr;
    Counter* menuEntry = nullptr;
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
    game.screenMode = ModeBonus;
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
}

TEST_F(BackWinMouseTest, OnTheWinScreenEmptyBackgroundKeepsTheBonusMode)
{
    app.game->won = true;
    mode() = ModeBonus;
    EXPECT_FALSE(Move(5, 5));
    EXPECT_EQ(mode(), ModeBonus);
}

} // namespace
