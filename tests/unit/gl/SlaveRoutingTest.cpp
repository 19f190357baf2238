#include "FakeAppServices.h"
#include "GlDynamicSlaveButton.h"
#include "GlSlaveButton.h"
#include "GlSlaveWindow.h"
#include "MasterWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace {

// Records clicks and the hover calls on top of the default sounds.
class ProbeSlave : public GlSlaveWindow {
  public:
    ProbeSlave(MasterWindow* master, int modeMask, LayoutRect r, bool* destroyed = nullptr)
        : GlSlaveWindow(master, modeMask), destroyed_(destroyed)
    {
        rect = r;
    }
    ~ProbeSlave() override
    {
        if (destroyed_)
            *destroyed_ = true;
    }
    void OnClick() override { ++clicks; }
    int clicks = 0;

  private:
    bool* destroyed_;
};

class SlaveRouting : public testing::Test {
  protected:
    // A host that does what the back window does with a routed press.
    bool Route(int x, int y, bool press)
    {
        const bool found = host.RouteMouse(x, y, press);
        if (found && press)
            host.activeSlave->OnClick();
        return found;
    }

    FakeAppServices app;
    MasterWindow host;
};

TEST_F(SlaveRouting, LaterSlaveWinsWhereTheyOverlap)
{
    auto* first = host.AddSlave<ProbeSlave>(255, LayoutRect{0, 0, 100, 100});
    auto* second = host.AddSlave<ProbeSlave>(255, LayoutRect{50, 50, 100, 100});
    ASSERT_EQ(host.slaves.size(), 2u);

    EXPECT_TRUE(Route(75, 75, true));
    EXPECT_EQ(host.activeSlave, second);
    EXPECT_TRUE(first->hovered); // both are under the pointer ...
    EXPECT_TRUE(second->hovered);
    EXPECT_EQ(first->clicks, 0); // ... but only the active one is clicked
    EXPECT_EQ(second->clicks, 1);

    EXPECT_TRUE(Route(10, 10, false));
    EXPECT_EQ(host.activeSlave, first);
    EXPECT_FALSE(second->hovered);
}

TEST_F(SlaveRouting, EdgesAndEmptySpace)
{
    auto* slave = host.AddSlave<ProbeSlave>(255, LayoutRect{10, 20, 100, 40});
    struct Case {
        int x, y;
        bool inside;
    };
    const Case cases[] = {{10, 20, true},  {109, 59, true}, {110, 30, false},
                          {50, 60, false}, {9, 30, false},  {50, 19, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(Route(c.x, c.y, false), c.inside) << c.x << "," << c.y;
        EXPECT_EQ(host.activeSlave, c.inside ? slave : nullptr) << c.x << "," << c.y;
        EXPECT_EQ(slave->hovered, c.inside);
    }
    // A slave that the layout never placed is never under the pointer.
    auto* unplaced = host.AddSlave<ProbeSlave>(255, LayoutRect{});
    EXPECT_FALSE(Route(0, 0, true));
    EXPECT_FALSE(unplaced->hovered);
}

TEST_F(SlaveRouting, EnteringAndPressingPlayTheirSoundsOnce)
{
    host.AddSlave<ProbeSlave>(255, LayoutRect{0, 0, 50, 50});
    Route(10, 10, false); // enters
    Route(11, 11, false); // stays: no sound
    Route(12, 12, true);  // press
    Route(80, 80, false); // leaves: no slave, no sound
    Route(10, 10, false); // enters again
    EXPECT_EQ(app.sounds,
              (std::vector<SoundSlot>{SoundMenuHover, SoundButtonClick, SoundMenuHover}));
}

TEST_F(SlaveRouting, SoundsOffStillUpdatesHoverAndActiveSlave)
{
    app.game->soundsOn = false;
    auto* slave = host.AddSlave<ProbeSlave>(255, LayoutRect{0, 0, 50, 50});
    EXPECT_TRUE(Route(10, 10, true));
    EXPECT_EQ(host.activeSlave, slave);
    EXPECT_TRUE(slave->hovered);
    EXPECT_EQ(slave->clicks, 1);
    EXPECT_TRUE(app.sounds.empty());
}

TEST_F(SlaveRouting, HiddenModeIsIgnoredAndShowingItAgainCountsAsEntering)
{
    auto* menu = host.AddSlave<ProbeSlave>(ModeMatrixMenu, LayoutRect{0, 0, 50, 50});
    app.view.screenMode = ModeMatrixMenu;
    EXPECT_TRUE(Route(10, 10, false));
    EXPECT_TRUE(menu->hovered);
    app.sounds.clear();

    app.view.screenMode = ModeGame;
    EXPECT_FALSE(Route(10, 10, true));
    EXPECT_FALSE(menu->hovered);
    EXPECT_FALSE(menu->wasHovered);
    EXPECT_EQ(menu->clicks, 0);
    EXPECT_TRUE(app.sounds.empty());

    app.view.screenMode = ModeMatrixMenu;
    EXPECT_TRUE(Route(10, 10, false));
    EXPECT_EQ(app.sounds, std::vector<SoundSlot>{SoundMenuHover});
}

TEST_F(SlaveRouting, ButtonPressPostsItsCommandOnce)
{
    auto* undo = host.AddSlave<GlSlaveButton>(255, 10144);
    undo->rect = LayoutRect{0, 0, 40, 40};
    EXPECT_EQ(undo->master, &host);
    EXPECT_EQ(undo->left, 0.0);
    EXPECT_EQ(undo->top, 1.0);
    Route(5, 5, false);
    EXPECT_TRUE(app.posted.empty()); // hovering sends nothing
    Route(5, 5, true);
    EXPECT_EQ(app.posted, std::vector<int>{10144});
}

TEST_F(SlaveRouting, HoverChangeReportsTransitions)
{
    GlSlaveWindow slave(nullptr, ModeGame);
    slave.rect = LayoutRect{0, 0, 10, 10};
    EXPECT_EQ(slave.HoverChange(20, 20), 0); // outside, outside
    EXPECT_EQ(slave.HoverChange(5, 5), 1);   // entered
    EXPECT_EQ(slave.HoverChange(6, 6), 2);   // stayed
    EXPECT_EQ(slave.HoverChange(20, 20), 3); // left
    EXPECT_EQ(slave.HoverChange(5, 5), 1);
    app.view.screenMode = ModeHelp;
    EXPECT_EQ(slave.HoverChange(5, 5), 0); // hidden: forgets the pointer
    EXPECT_FALSE(slave.hovered);
    EXPECT_FALSE(slave.wasHovered);
    EXPECT_TRUE(app.sounds.empty()); // HoverChange plays nothing itself
}

TEST_F(SlaveRouting, HostOwnsItsSlaves)
{
    bool destroyed = false;
    {
        MasterWindow shortLived;
        shortLived.AddSlave<ProbeSlave>(255, LayoutRect{}, &destroyed);
        EXPECT_FALSE(destroyed);
    }
    EXPECT_TRUE(destroyed);
}

TEST(SlaveGeometry, ViewportFlipsYOnePixelHigh)
{
    EXPECT_EQ(GlSlaveWindow::ViewportFor(LayoutRect{10, 20, 100, 40}, 600),
              (LayoutRect{10, 541, 100, 40}));
    EXPECT_EQ(GlSlaveWindow::ViewportFor(LayoutRect{0, 0, 600, 600}, 600),
              (LayoutRect{0, 1, 600, 600}));
}

TEST(SlaveGeometry, HostlessButtonQuadEndsOnItsLastPixel)
{
    const GlSlaveButton button(10112, 200, 100, LayoutRect{0, 0, 100, 50});
    EXPECT_DOUBLE_EQ(button.left, 0.0);
    EXPECT_DOUBLE_EQ(button.right, 0.495);
    EXPECT_DOUBLE_EQ(button.bottom, 0.51);
    EXPECT_DOUBLE_EQ(button.top, 1.0);
    EXPECT_EQ(button.rect, (LayoutRect{0, 0, 100, 50}));
    EXPECT_EQ(button.master, nullptr);
    EXPECT_EQ(button.modeMask, 255);
    EXPECT_EQ(button.commandId, 10112);
}

TEST_F(SlaveRouting, BadgeShowsTheSelectedChoiceAndRestartsNowAndThen)
{
    auto* badge = host.AddSlave<GlDynamicSlaveButton>();
    EXPECT_EQ(badge->modeMask, 191);
    EXPECT_EQ(badge->commandId, 0);
    EXPECT_EQ(badge->epoch, 5000);

    app.badges.names[10124] = 7;
    app.badges.names[10127] = 9;
    // The chance of a restart grows with the time since the last tick: 10 in 1000 for
    // each sixtieth of a second.
    app.now = 5017;
    app.random.script = {327}; // 327 / 32768 = 0.00998, below 1 - 0.99^1.02 = 0.0102: restart
    badge->Tick(app.now);
    EXPECT_EQ(badge->epoch, 5017);
    app.now = 5033;
    app.random.script = {327}; // above 1 - 0.99^0.96 = 0.0096: keeps going
    badge->Tick(app.now);
    EXPECT_EQ(badge->epoch, 5017);
    app.now = 8000;
    app.random.script = {14800}; // 0.452, below 1 - 0.99^178 = 0.833 after three seconds
    badge->Tick(app.now);
    badge->Draw(); // no GL context: the drawing calls do nothing
    EXPECT_EQ(badge->epoch, 8000);
    EXPECT_EQ(badge->normalTexture, 7u); // the initial choice
    EXPECT_EQ(badge->hoverTexture, 7u);

    int selected = 10127;
    badge->selectedChoice = [&selected] { return selected; };
    app.now = 9000;
    app.random.script = {14900}; // 0.455, above 1 - 0.99^60 = 0.453 after a second: keeps going
    badge->Tick(app.now);
    badge->Draw();
    EXPECT_EQ(badge->epoch, 8000);
    EXPECT_EQ(badge->normalTexture, 9u);

    selected = 10999; // no badge: entered with texture 0
    badge->Draw();
    EXPECT_EQ(badge->normalTexture, 0u);
    EXPECT_EQ(app.badges.names.count(10999), 1u);
}

// The badge restarts as often whatever the frame rate: about every 1.7 s on average, as
// at sixty draws a second with a chance of 10 in 1000 each.
TEST_F(SlaveRouting, BadgeRestartsAsOftenAtAnyFrameRate)
{
    for (const Clock gap : {16, 40, 250}) {
        auto* badge = host.AddSlave<GlDynamicSlaveButton>();
        std::mt19937 rng(11);
        app.random.script.clear();
        for (int i = 0; i < 40000; ++i)
            app.random.script.push_back(static_cast<int>(rng() % 32768));
        int restarts = 0;
        const Clock start = app.now;
        for (Clock t = start + gap; t <= start + 600000; t += gap) {
            app.now = t;
            const Clock before = badge->epoch;
            badge->Tick(t);
            restarts += badge->epoch != before;
        }
        // Restarts come only at ticks: one in 1 / p of them, p the chance over one gap.
        const double seconds = gap / 1000.0;
        const double expected = seconds / (1.0 - std::pow(0.99, 60.0 * seconds));
        const double interval = 600.0 / restarts;
        EXPECT_NEAR(interval, expected, 0.12 * expected) << "a tick every " << gap << " ms";
        if (gap <= 40) {
            EXPECT_NEAR(interval, 1.7, 0.2) << "a tick every " << gap << " ms";
        }
    }
}

// However long the badge was not shown (the game choices were open), its turn picks up
// calmly: no follower leaves the range of its targets.
TEST_F(SlaveRouting, BadgeStaysCalmAfterLongGaps)
{
    for (const Clock gap : {1000, 12000, 120000}) {
        auto* badge = host.AddSlave<GlDynamicSlaveButton>();
        app.random.script.clear(); // the middle of the range: no restart at short gaps
        Clock t = app.now;
        for (int i = 0; i < 100; ++i)
            badge->Tick(t += 16);
        t += gap;
        double flipMax = badge->flipFollower.output();
        double turnMax = badge->turnFollower.output();
        for (int i = 0; i < 200; ++i) {
            badge->Tick(t);
            const Clock e = t - badge->epoch;
            flipMax = std::max(flipMax, static_cast<double>(e / 1500) * 180.0);
            turnMax = std::max(turnMax, static_cast<double>(e / 3600) * 360.0 + 180.0);
            EXPECT_TRUE(std::isfinite(badge->flipFollower.output()));
            EXPECT_GE(badge->flipFollower.output(), -1.0) << gap;
            EXPECT_LE(badge->flipFollower.output(), flipMax + 1.0) << gap;
            EXPECT_GE(badge->turnFollower.output(), -1.0) << gap;
            EXPECT_LE(badge->turnFollower.output(), turnMax + 1.0) << gap;
            t += 16;
        }
        app.now = t;
    }
}

} // namespace

// How far the badge's picture moves between two turns, in pixels: its corners as drawn.
TEST(BadgeCorners, MotionBetweenTwoTurns)
{
    struct Case {
        double flipA, turnA, flipB, turnB, width, height, pixels;
    };
    const Case cases[] = {
        {0, 180, 0, 180, 168, 168, 0.0},
        {0, 180, 180, 180, 168, 168, 168.0}, // a half turn: the left edge goes right
        {0, 180, 90, 180, 168, 168, 84.0},   // edge on
        {0, 180, 360, 180, 168, 168, 0.0},   // a whole turn shows the same
        {0, 180, 0, 540, 168, 168, 0.0},     // a whole turn about the other axis
        {0, 180, 0, 0, 168, 168, 168.0},     // upside down
        {0, 180, 180, 180, 100, 50, 100.0},  // the width turns, the height stays
        {0, 180, 0, 0, 100, 50, 50.0},
        {90, 180, 90, 90, 168, 168, 168.0}, // edge on, turned about x: the edge swings
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.flipA << "," << c.turnA << " -> " << c.flipB << "," << c.turnB);
        EXPECT_NEAR(GlDynamicSlaveButton::CornerMotion(c.flipA, c.turnA, c.flipB, c.turnB, c.width,
                                                       c.height),
                    c.pixels, 1e-9);
        EXPECT_NEAR(GlDynamicSlaveButton::CornerMotion(c.flipB, c.turnB, c.flipA, c.turnA, c.width,
                                                       c.height),
                    c.pixels, 1e-9);
    }
}

// Between its turns the badge comes to rest and asks for no frames until the next one: a
// half turn every 1.5 s has to settle well before the next begins, at any tick rate and
// size. (Settling to a fraction of a degree took longer than 1.5 s, so it never rested.)
TEST_F(SlaveRouting, BadgeRestsBetweenItsTurns)
{
    for (const double scale : {1.0, 2.0}) {
        for (const Clock gap : {16, 50, 120}) {
            SCOPED_TRACE(testing::Message() << "scale " << scale << ", a tick every " << gap);
            host.deviceScale = scale;
            auto* badge = host.AddSlave<GlDynamicSlaveButton>();
            badge->rect = LayoutRect{628, 136, 168, 168}; // the game screen's badge
            app.random.script.clear(); // the middle of the range: no restart at short gaps
            const Clock start = badge->epoch;
            constexpr int periods = 6; // 9 s: half turns and two whole turns
            std::vector<Clock> restAt(periods, -1);
            double lastShown = 0.0;
            for (Clock t = start + gap; t < start + periods * 1500; t += gap) {
                app.now = t;
                const bool moving = badge->Tick(t);
                ASSERT_EQ(badge->epoch, start);
                const auto k = static_cast<std::size_t>((t - start) / 1500);
                if (!moving && restAt[k] < 0)
                    restAt[k] = (t - start) % 1500;
                if (!moving) {
                    // At rest the badge sits on its turn exactly.
                    EXPECT_EQ(std::fmod(badge->flipFollower.output(), 180.0), 0.0);
                    EXPECT_EQ(std::fmod(badge->turnFollower.output() - 180.0, 360.0), 0.0);
                }
                lastShown = std::max(lastShown, badge->PixelsMovedSinceShown());
                badge->MarkShown();
            }
            for (int k = 0; k < periods; ++k) {
                if (k == 4)
                    continue; // the whole turn at 7.2 s comes 1.2 s after the half turn
                EXPECT_GE(restAt[static_cast<std::size_t>(k)], 0) << "period " << k;
                EXPECT_LE(restAt[static_cast<std::size_t>(k)], 1300) << "period " << k;
            }
            // It did turn: a half turn moves the edges across the whole badge.
            EXPECT_GT(lastShown, 5.0);
            app.now = start + periods * 1500;
        }
    }
}

// A badge frame redraws where the badge was shown and where it is now: the whole
// rectangle face on, a thin band edge on.
TEST_F(SlaveRouting, BadgeFrameRedrawsWhereItWasAndIs)
{
    struct Case {
        double shownFlip, shownTurn, flip, turn;
        LayoutRect area;
    };
    const Case cases[] = {
        {0, 180, 0, 180, LayoutRect{628, 136, 168, 168}},
        {90, 180, 90, 180, LayoutRect{711, 136, 2, 168}}, // edge on: the middle column
        {0, 90, 0, 90, LayoutRect{628, 219, 168, 2}},     // edge on about x: the middle row
        {90, 180, 0, 180, LayoutRect{628, 136, 168, 168}},
        {0, 90, 90, 180, LayoutRect{628, 136, 168, 168}}, // a row, then a column
    };
    auto* badge = host.AddSlave<GlDynamicSlaveButton>();
    badge->rect = LayoutRect{628, 136, 168, 168};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.shownFlip << "," << c.shownTurn << " -> " << c.flip << "," << c.turn);
        badge->flipFollower.reset(c.shownFlip);
        badge->turnFollower.reset(c.shownTurn);
        badge->MarkShown();
        badge->flipFollower.reset(c.flip);
        badge->turnFollower.reset(c.turn);
        EXPECT_EQ(badge->ChangedArea(), c.area);
    }
}
