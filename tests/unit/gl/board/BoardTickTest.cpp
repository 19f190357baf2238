// The board's animations advance on the clock in a tick; a paint only reads them. These
// tests drive the tick at very different frame rates and check that the board looks the
// same at the same times, and that the tick asks for frames exactly while something moves.
#include "BoardTestSupport.h"

#include "BoardEffects.h"
#include "FullPathMove.h"

#include <functional>

namespace {

using board_effects::NoTick;
using board_effects::TickResult;

// One game with its board logic, on its own clock.
struct World : BoardWorld {
    explicit World(std::int64_t seed)
    {
        clock.wallSeconds = seed;
        game->gameType = TypeBasic;
        game->NewGame(5);
        game->musicOn = false; // as the game screen begins
        logic->SetClientSize(400, 400);
    }
    TickResult TickAt(Clock t)
    {
        clock.now = t;
        return board_effects::Tick(*logic);
    }
    // Lets whatever the deal started (spins of paths it completed) come to rest.
    void Settle()
    {
        for (int i = 0; i < 1000; ++i) {
            const TickResult r = TickAt(clock.now + 16);
            if (!r.animating && r.wakeAt == NoTick)
                return;
        }
        FAIL() << "the new deal never comes to rest";
    }
};

// Everything of the board's animation a player can see.
struct Look {
    double blinkPhase;
    int endBlinks;
    int seconds;
    double tilt;
    double spinEarly;
    double spinLate;
    int yinYangFace;
    double hintFade;
    int spinExchanges;
};

Look LookOf(const World& w)
{
    const Game& g = *w.game;
    return Look{w.logic->blinkPhase,
                w.logic->endBlinkCount,
                g.elapsedSeconds,
                w.view.cellEffects[3][3].tilt.output(),
                w.view.cellEffects[0][0].spin.output(),
                w.view.cellEffects[2][2].spin.output(),
                board_effects::YinYangFace(w.view.pathEffect),
                w.logic->hintFade.output(),
                w.logic->SpinExchanges()};
}

// Ticks from start to start + end with the gaps given (repeated), and also exactly at
// every sample time, where look is called.
void RunFrames(World& w, const std::vector<Clock>& gaps, const std::vector<Clock>& samples,
               Clock end, const std::function<void(Clock)>& look)
{
    const Clock start = w.clock.now;
    w.TickAt(start);
    Clock t = 0;
    std::size_t gap = 0;
    std::size_t sample = 0;
    while (t < end) {
        Clock next = t + gaps[gap++ % gaps.size()];
        if (sample < samples.size() && samples[sample] <= next)
            next = samples[sample];
        t = next;
        w.TickAt(start + t);
        if (sample < samples.size() && samples[sample] == t) {
            look(t);
            ++sample;
        }
    }
}

// A won board that blinks, a running clock, a hovered tile, two scheduled tile spins, the
// turning yin-yang and a hint that blinks: at one frame a second, at about sixty with
// uneven gaps and at a stuttering rate, the board shows the same at the same times.
TEST(BoardTick, LooksTheSameAtAnyFrameRate)
{
    const std::vector<std::vector<Clock>> rates = {
        {1000},                   // one paint a second
        {16, 17, 17, 9, 25, 16},  // about sixty a second, unevenly
        {1, 33, 250, 5, 700, 60}, // stuttering
    };
    const std::vector<Clock> samples = {250, 1000, 1500, 2000, 3000, 4500, 6000};
    std::vector<std::vector<Look>> seen;
    for (const auto& gaps : rates) {
        World w(3);
        Game& g = *w.game;
        const Clock t0 = w.clock.now;
        w.hints->requestHint();
        ASSERT_TRUE(w.hints->nextMove().valid) << "the deal needs a hint to show";
        g.moveCount = 1;
        g.secondMark = t0 - 5000; // the first move: its second counts at once
        w.logic->hoverRow = 1;    // GL row 3
        w.logic->hoverColumn = 3;
        w.view.cellEffects[0][0].spinTime = t0 + 700;
        w.view.cellEffects[2][2].spinTime = t0 + 1800;
        w.view.pathEffect.values = {4, 2};
        w.view.pathEffect.start = t0 + 300;
        g.won = true;
        std::vector<Look> looks;
        RunFrames(w, gaps, samples, 6000, [&](Clock) { looks.push_back(LookOf(w)); });
        ASSERT_EQ(looks.size(), samples.size());
        seen.push_back(looks);

        // What it shows is what it should: the blink is over on the first picture, the
        // clock shows six seconds, the spins have turned once, the yin-yang its own face.
        const Look& last = looks.back();
        EXPECT_EQ(last.endBlinks, 2);
        EXPECT_DOUBLE_EQ(last.blinkPhase, 1.0);
        EXPECT_EQ(last.seconds, 6);
        EXPECT_DOUBLE_EQ(last.spinEarly, 360.0);
        EXPECT_DOUBLE_EQ(last.spinLate, 360.0);
        EXPECT_EQ(last.yinYangFace, -1);
        EXPECT_EQ(w.view.pathEffect.start, 0) << "the turning yin-yang has ended";
        EXPECT_NEAR(looks[1].blinkPhase, 0.9, 1e-9) << "0.015 a sixtieth of a second";
        EXPECT_DOUBLE_EQ(looks[1].spinLate, 0.0) << "the later spin has not started yet";
        EXPECT_GT(looks[2].spinEarly, 180.0);
    }
    for (std::size_t r = 1; r < seen.size(); ++r) {
        for (std::size_t k = 0; k < samples.size(); ++k) {
            const Look& a = seen[0][k];
            const Look& b = seen[r][k];
            SCOPED_TRACE(testing::Message() << "rate " << r << " at " << samples[k] << " ms");
            EXPECT_DOUBLE_EQ(a.blinkPhase, b.blinkPhase);
            EXPECT_EQ(a.endBlinks, b.endBlinks);
            EXPECT_EQ(a.seconds, b.seconds);
            EXPECT_DOUBLE_EQ(a.tilt, b.tilt);
            EXPECT_DOUBLE_EQ(a.spinEarly, b.spinEarly);
            EXPECT_DOUBLE_EQ(a.spinLate, b.spinLate);
            EXPECT_EQ(a.yinYangFace, b.yinYangFace);
            EXPECT_DOUBLE_EQ(a.hintFade, b.hintFade);
        }
    }
}

// The yin-yang spin exchanges its row and column as the lines travel, whatever the frame
// rate, and the tick after its second is up ends it and gives the input back.
TEST(BoardTick, YinYangSpinCountsTheSameAtAnyFrameRate)
{
    const std::vector<std::vector<Clock>> rates = {{1000}, {16, 17, 17}, {3, 400, 90}};
    const std::vector<Clock> samples = {150, 350, 550, 750, 950, 1000, 1001, 1200};
    const std::vector<int> expected = {1, 2, 3, 4, 5, 5, 5, 5};
    for (const auto& gaps : rates) {
        World w(4);
        const Cell yy = w.logic->YinYang();
        w.logic->OnLeftDown(w.X(yy.col), w.Y(yy.row));
        w.logic->OnLeftUp(w.X(yy.col), w.Y(yy.row));
        w.logic->OnLeftDoubleClick(w.X(yy.col), w.Y(yy.row));
        ASSERT_EQ(w.logic->interactionState, YinYangSpin);
        std::vector<int> counts;
        std::vector<int> states;
        RunFrames(w, gaps, samples, 1200, [&](Clock) {
            counts.push_back(w.logic->SpinExchanges());
            states.push_back(w.logic->interactionState);
        });
        EXPECT_EQ(counts, expected) << gaps.front();
        EXPECT_EQ(states[5], YinYangSpin) << "the spin lasts its whole second";
        EXPECT_EQ(states[6], Idle) << "the tick after its second ends it";
    }
}

// For each thing that animates the board: the tick asks for frames while it lasts and
// stops asking once it has settled (and nothing waits for a later time then).
TEST(BoardTick, AsksForFramesOnlyWhileSomethingMoves)
{
    struct Source {
        const char* name;
        std::function<void(World&)> start;
        std::function<void(World&)> stop; // ends a source that lasts until told
        Clock settlesWithin;              // ms after the stop
    };
    const Source sources[] = {
        {"hovered tile, then the tilt springs back",
         [](World& w) { w.logic->OnMotion(w.X(1), w.Y(1), false); },
         [](World& w) { w.logic->OnLeaveWindow(); }, 5000},
        {"scheduled tile spin",
         [](World& w) { w.view.cellEffects[1][1].spinTime = w.clock.now + 300; }, nullptr, 5000},
        {"turning yin-yang",
         [](World& w) {
             w.view.pathEffect.values = {3};
             w.view.pathEffect.start = w.clock.now;
         },
         nullptr, 5000},
        {"hint blink", [](World& w) { w.hints->requestHint(); },
         [](World& w) { w.hints->clearHint(); }, 100},
        {"end-of-game blink", [](World& w) { w.game->won = true; }, nullptr, 4000},
        {"yin-yang spin",
         [](World& w) {
             const Cell yy = w.logic->YinYang();
             w.logic->OnLeftDown(w.X(yy.col), w.Y(yy.row));
             w.logic->OnLeftUp(w.X(yy.col), w.Y(yy.row));
             w.logic->OnLeftDoubleClick(w.X(yy.col), w.Y(yy.row));
             // The release armed the automatic hint: not what this case is about.
             w.game->autoHintTimer.fired = true;
         },
         nullptr, 1100},
    };
    for (const Source& s : sources) {
        SCOPED_TRACE(s.name);
        World w(5);
        w.Settle();
        // At rest: no frame, nothing due.
        TickResult r = w.TickAt(w.clock.now + 16);
        EXPECT_FALSE(r.animating);
        EXPECT_EQ(r.wakeAt, NoTick);

        s.start(w);
        Clock t = w.clock.now;
        bool asked = false;
        // A source that lasts until stopped keeps asking for a few seconds.
        for (int i = 0; i < (s.stop ? 200 : 40); ++i) {
            r = w.TickAt(t += 16);
            if (s.stop) {
                ASSERT_TRUE(r.animating) << "frame " << i;
            }
            asked = asked || r.animating || r.wakeAt != NoTick;
        }
        EXPECT_TRUE(asked);
        if (s.stop)
            s.stop(w);
        const Clock stopped = t;
        while (t - stopped <= s.settlesWithin) {
            r = w.TickAt(t += 16);
            if (!r.animating && r.wakeAt == NoTick)
                break;
        }
        EXPECT_FALSE(r.animating) << "still moving " << t - stopped << " ms after the stop";
        EXPECT_EQ(r.wakeAt, NoTick);
        // Settled means settled: later ticks change nothing and ask for nothing.
        r = w.TickAt(t += 5000);
        EXPECT_FALSE(r.animating);
        EXPECT_FALSE(r.boardChanged);
    }
}

// Things that fall due later wake the screen at their time, without frames meanwhile.
TEST(BoardTick, WakesForWhatFallsDueLater)
{
    World w(6);
    Game& g = *w.game;
    w.Settle();
    Clock t = w.clock.now;

    // The automatic hint's deadline.
    g.autoHintOn = true;
    g.ArmAutoHint(5);
    TickResult r = w.TickAt(t += 16);
    EXPECT_FALSE(r.animating);
    EXPECT_EQ(r.wakeAt, g.autoHintTimer.start + 5001);
    r = w.TickAt(r.wakeAt);
    EXPECT_EQ(w.host.posted, std::vector<int>{HintCommandId});
    w.hints->clearHint();

    // The game clock: one frame per shown second, at the second, also after a late tick.
    g.moveCount = 1;
    r = w.TickAt(t = w.clock.now + 16);
    EXPECT_TRUE(r.clockChanged) << "the first move's second counts at once";
    EXPECT_EQ(g.elapsedSeconds, 1);
    EXPECT_EQ(r.wakeAt, t + 1001);
    r = w.TickAt(t + 1000);
    EXPECT_FALSE(r.clockChanged);
    r = w.TickAt(t + 2700); // a late tick shows the time as it is, with no drift
    EXPECT_TRUE(r.clockChanged);
    EXPECT_EQ(g.elapsedSeconds, 3);
    EXPECT_EQ(r.wakeAt, t + 3001);
    r = w.TickAt(t + 3001);
    EXPECT_EQ(g.elapsedSeconds, 4);
    g.boardComplete = true;
    r = w.TickAt(t + 4500);
    EXPECT_EQ(g.elapsedSeconds, 4) << "the clock stops on completion";
    EXPECT_EQ(r.wakeAt, NoTick);

    // The music keep-alive checks a few times a second, with no frame.
    g.musicOn = true;
    const int checks = w.host.musicChecks;
    r = w.TickAt(t + 5000);
    EXPECT_EQ(w.host.musicChecks, checks + 1);
    EXPECT_EQ(r.wakeAt, t + 5250);
    EXPECT_FALSE(r.boardChanged);

    // The clock stands at the largest time its panel shows.
    g.boardComplete = false;
    g.elapsedSeconds = kMostSeconds - 1;
    w.TickAt(t + 9000);
    w.TickAt(t + 60000);
    EXPECT_EQ(g.elapsedSeconds, kMostSeconds);
}

// A paint after a long rest does not see a jump: a follower that was at rest starts from
// the moment the change came, not from the last tick long before.
TEST(BoardTick, ResumesFromRestWithoutAJump)
{
    World w(7);
    w.Settle();
    Clock t = w.clock.now + 120000;
    w.logic->OnMotion(w.X(2), w.Y(2), false);
    const TickResult r = w.TickAt(t);
    EXPECT_TRUE(r.animating);
    const int a = 5 - 1 - w.logic->hoverRow;
    EXPECT_LT(std::abs(w.view.cellEffects[a][2].tilt.output()), 1.0)
        << "a hovered tile starts tilting from upright";
}

// The path glide moves the lines of the path until they reach the pointer's path, then
// asks for no more frames while the pointer rests.
TEST(BoardTick, PathGlideSettlesWhileThePointerRests)
{
    World w(8);
    Game& g = *w.game;
    Matrix b = g.goalBoard;
    std::swap(b.at(0, 0), b.at(0, 1));
    g.board = b;
    const Cell press = g.paths[2][0];
    const Cell aim = g.paths[3][0];
    w.logic->OnMotion(w.X(press.col), w.Y(press.row), false);
    w.logic->OnLeftDown(w.X(press.col), w.Y(press.row));
    ASSERT_EQ(w.logic->interactionState, PathDrag);
    w.logic->OnMotion(w.X(press.col) + (aim.col > press.col ? 30 : -30), w.Y(press.row), true);
    w.logic->OnMotion(w.X(aim.col), w.Y(press.row), true);
    // Keep the hover tilt out of it: the pointer is captured, the tile was hovered.
    w.logic->hoverRow = -1;
    Clock t = w.clock.now;
    TickResult r = w.TickAt(t += 16);
    EXPECT_TRUE(r.animating);
    for (int i = 0; i < 300 && r.animating; ++i)
        r = w.TickAt(t += 16);
    EXPECT_FALSE(r.animating) << "the glide has settled";
    const double cells = g.paths[3][1].col - g.paths[2][1].col;
    EXPECT_DOUBLE_EQ(w.logic->pathMove->RowOffset(g.paths[2][1].row, 0), cells * 2.0 / 5);
}

// The hint's blink alone is driven at a modest frame rate and redraws only its cells: at
// 25 frames a second it shows the same fade at the same times as at about sixty, the tick
// says the blink is all that moves, and anything else that moves (a hovered tile's tilt)
// takes that back until it has settled, the frame after included.
TEST(BoardTick, HintBlinkAloneLooksTheSameAtAModestRate)
{
    const std::vector<Clock> samples = {40, 400, 1000, 1200, 2000, 2480, 3000, 3960};
    std::vector<std::vector<double>> fades;
    for (const std::vector<Clock>& gaps :
         std::vector<std::vector<Clock>>{{16, 17, 17}, {40}, {40, 40, 120, 40}}) {
        World w(10);
        w.Settle();
        w.hints->requestHint();
        ASSERT_TRUE(w.hints->nextMove().valid);
        std::vector<double> fade;
        bool alone = true;
        RunFrames(w, gaps, samples, samples.back(), [&](Clock) {
            fade.push_back(w.logic->hintFade.output());
            const TickResult r = w.TickAt(w.clock.now);
            alone = alone && r.onlyHintBlinks && r.animating;
        });
        EXPECT_TRUE(alone) << "the blink is all that moves";
        fades.push_back(fade);

        // A hovered tile tilts: the whole board is drawn again until its tilt rests and once
        // more after; then the blink is alone again.
        w.logic->OnMotion(w.X(1), w.Y(1), false);
        TickResult r = w.TickAt(w.clock.now + 40);
        EXPECT_FALSE(r.onlyHintBlinks);
        EXPECT_TRUE(r.boardChanged);
        w.logic->OnLeaveWindow();
        Clock t = w.clock.now;
        int whole = 0;
        for (int i = 0; i < 200 && !r.onlyHintBlinks; ++i, ++whole)
            r = w.TickAt(t += 40);
        EXPECT_TRUE(r.onlyHintBlinks) << "the tilt never settled";
        EXPECT_GT(whole, 5) << "the tilt springs back over several frames";
    }
    ASSERT_EQ(fades[0].size(), samples.size());
    for (std::size_t k = 0; k < samples.size(); ++k) {
        SCOPED_TRACE(testing::Message() << "at " << samples[k] << " ms");
        EXPECT_DOUBLE_EQ(fades[1][k], fades[0][k]);
        EXPECT_DOUBLE_EQ(fades[2][k], fades[0][k]);
    }
    // It does blink: up in the odd seconds, down in the even ones.
    EXPECT_GT(fades[0][2], 0.5);
    EXPECT_LT(fades[0][4], 0.5);
}

// A hint whose last move wins the game leaves the slot at the next tick, and the bonus
// card stays on the screen.
TEST(BoardTick, HintUsedUpByTheWinLeavesTheBonusCard)
{
    World w(9);
    Game& g = *w.game;
    g.board = g.goalBoard;
    g.board.rotateRow(1, 0);
    g.CheckCompletion(true);
    w.hints->requestHint();
    ASSERT_TRUE(w.hints->nextMove().valid);
    const int x0 = w.X(1);
    const int x1 = w.X(0);
    w.logic->OnLeftDown(x0, w.Y(0));
    w.logic->OnMotion(x0 - 10, w.Y(0), true);
    w.logic->OnMotion(x1, w.Y(0), true);
    w.logic->OnLeftUp(x1, w.Y(0));
    ASSERT_TRUE(g.won);
    ASSERT_EQ(w.view.screenMode, ModeBonus);
    const TickResult r = w.TickAt(w.clock.now + 16);
    EXPECT_EQ(w.hints->peekHint(), nullptr) << "the used-up hint is gone";
    EXPECT_EQ(w.view.screenMode, ModeBonus);
    EXPECT_TRUE(r.panelsChanged);
}

} // namespace
