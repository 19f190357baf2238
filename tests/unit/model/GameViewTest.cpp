#include "GameTestSupport.h"

#include "GameView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// A view in the middle of play: the board's pictures uploaded, a hint card up, tiles
// spinning and the yin-yang turning.
GameView BusyView(unsigned n, Clock now)
{
    GameView view;
    view.glReady = true;
    view.screenMode = ModeHint;
    view.cellEffects.assign(n, std::vector<CellEffect>(n));
    view.cellEffects[1][2].spinTime = now + 400;
    view.cellEffects[0][0].hovered = true;
    view.pathEffect.values = {2, 3};
    view.pathEffect.start = now;
    return view;
}

bool AtRest(const GameView& view)
{
    for (const auto& row : view.cellEffects)
        for (const CellEffect& e : row)
            if (e.spinTime != 0 || e.hovered || e.spinTarget != 0.0)
                return false;
    return true;
}

// What the screen makes of each change the rules report. A picture size switch reports a
// deal too (the tiles are read again), so a deal leaves the board's animations alone; only
// a new game starts them from rest.
TEST_F(GameTest, ViewFollowsEachChangeTheRulesReport)
{
    struct Case {
        GameChange change;
        bool glReady;
        int screenMode;
        bool effectsAtRest;
    };
    const Case cases[] = {
        {GameChange::State, true, ModeHint, false},
        {GameChange::Win, true, ModeHint, false},
        {GameChange::BoardSize, true, ModeHint, false},
        {GameChange::Deal, false, ModeHint, false},
        {GameChange::NewGame, true, ModeHint, true},
        {GameChange::Scored, true, ModeBonus, false},
    };
    game->NewGame(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.change));
        GameView view = BusyView(5, clock.now);
        view.Follow(c.change, *game);
        EXPECT_EQ(view.glReady, c.glReady);
        EXPECT_EQ(view.screenMode, c.screenMode);
        EXPECT_EQ(AtRest(view), c.effectsAtRest);
        EXPECT_EQ(view.cellEffects.size(), 5u);
        EXPECT_EQ(view.pathEffect.values, (std::vector<int>{2, 3})) << "only paths turn it";
    }
    EXPECT_TRUE(host.sounds.empty());
}

// A new game of another size gets a grid of its own size.
TEST_F(GameTest, NewGameGivesTheViewAGridOfItsSize)
{
    for (unsigned n : {3u, 7u, 5u}) {
        game->NewGame(n);
        ASSERT_EQ(host.view.cellEffects.size(), n);
        for (const auto& row : host.view.cellEffects)
            EXPECT_EQ(row.size(), n);
        EXPECT_TRUE(AtRest(host.view));
    }
}

// Before the board canvas has uploaded its pictures (a new deal clears the flag) a
// completed path shows nothing and is not heard.
TEST_F(GameTest, CompletedPathBeforeTheBoardIsReadyStartsNothing)
{
    host.view.glReady = true;
    game->NewGame(3);
    EXPECT_FALSE(host.view.glReady);
    game->board = game->goalBoard;
    game->board.rotateRow(1, 1);
    game->CheckCompletion(true);
    host.clear();
    game->PlayMove(Move::Row(1, -1));
    EXPECT_EQ(host.count(GameChange::PathsCompleted), 1);
    EXPECT_EQ(host.count(SoundPath), 0);
    EXPECT_EQ(host.view.pathEffect.start, 0);
    EXPECT_TRUE(host.view.pathEffect.values.empty());
    EXPECT_TRUE(AtRest(host.view));
}

// A winning move: the completed paths turn and sound first, then the win is shown at once,
// then it is scored and the bonus card comes up.
TEST_F(GameTest, WinningMoveShowsThePathsThenTheWinThenTheBonusCard)
{
    for (const int type : {TypeBasic, TypeZen}) {
        SCOPED_TRACE(GameTypeName(type));
        game->gameType = type;
        game->NewGame(5);
        host.view.glReady = true;
        host.view.screenMode = ModeGame;
        host.clear();
        WinByMove();
        ASSERT_TRUE(game->won);
        const auto& changes = host.changes;
        const auto at = [&](GameChange c) {
            return std::find(changes.begin(), changes.end(), c) - changes.begin();
        };
        EXPECT_LT(at(GameChange::PathsCompleted), at(GameChange::Win));
        EXPECT_LT(at(GameChange::Win), at(GameChange::Scored));
        EXPECT_LT(at(GameChange::Scored), static_cast<long>(changes.size()));
        const auto& sounds = host.sounds;
        const auto path = std::find(sounds.begin(), sounds.end(), SoundPath);
        EXPECT_NE(path, sounds.end());
        EXPECT_LT(path, std::find(sounds.begin(), sounds.end(), SoundWin));
        EXPECT_EQ(host.view.screenMode, ModeBonus);
        EXPECT_EQ(host.view.pathEffect.start, clock.now);
        game->won = false;
    }
}

} // namespace
