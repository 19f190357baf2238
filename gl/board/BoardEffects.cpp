#include "BoardEffects.h"

#include "BoardHost.h"
#include "BoardLogic.h"
#include "FollowerStep.h"
#include "Game.h"
#include "HintSlot.h"
#include "MoveController.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace board_effects {

namespace {

bool OddSecond(Clock now)
{
    return (now / 1000) % 2 != 0;
}

// After a longer gap (the window was hidden, the program was stopped) the effects do not
// replay the time they missed: they just resume.
constexpr Clock MaxCatchUpMilliseconds = 2000;
// While the music should play, how often to check that it still does.
constexpr Clock MusicCheckMilliseconds = 250;
// The end-of-game blink moves its phase by this much per second (0.015 at 60 frames).
constexpr double EndBlinkPerSecond = 0.9;
// Turns (in degrees) count as at rest within a hundredth of a degree.
constexpr double RestDegrees = 0.01;

// The game clock: it starts with the first move (counting that second at once, as it
// always has) and then counts whole seconds from its mark, so a late tick catches up
// without skipping or repeating a second. True when the shown time changed.
bool TickGameClock(BoardLogic& canvas, Clock now)
{
    Game& game = canvas.game();
    const bool running = game.moveCount > 0 && !game.boardComplete;
    const bool started = running && !canvas.clockRunning;
    canvas.clockRunning = running;
    if (!running || now - game.secondMark <= 1000)
        return false;
    // The clock stops at the largest time its panel shows.
    const auto count = [&game](Clock seconds) {
        game.elapsedSeconds =
            static_cast<int>(std::min<Clock>(game.elapsedSeconds + seconds, kMostSeconds));
    };
    if (started) {
        game.secondMark = now;
        count(1);
        return true;
    }
    const Clock seconds = (now - game.secondMark - 1) / 1000;
    game.secondMark += seconds * 1000;
    count(seconds);
    return seconds > 0;
}

// The end-of-game blink over dt seconds: the phase runs between 0 and 1, turning at each
// end; two arrivals at 1 end it on the first picture.
bool StepEndBlink(BoardLogic& canvas, double dt)
{
    if (canvas.endBlinkCount >= 2)
        return false;
    canvas.blinkPhase += canvas.blinkStep * (EndBlinkPerSecond / 0.015) * dt;
    if (canvas.blinkPhase > 1.0) {
        ++canvas.endBlinkCount;
        canvas.blinkPhase = 1.0;
        canvas.blinkStep = -canvas.blinkStep;
    } else if (canvas.blinkPhase < 0.0) {
        canvas.blinkPhase = 0.0;
        canvas.blinkStep = -canvas.blinkStep;
    }
    return canvas.endBlinkCount < 2;
}

// Ends the turning yin-yang once it has shown every completed path.
void EndPathEffectIfShown(PathEffect& effect)
{
    const double x = effect.follower.output();
    if (effect.start == 0 || x < 90.0)
        return;
    const auto a = static_cast<std::size_t>(std::trunc((x - 90.0) / 180.0));
    if (a < effect.values.size())
        return;
    effect.values.clear();
    effect.start = 0;
    effect.follower.reset(0.0);
}

// One step of every continuous effect at clock time t; true while any of them but the
// hint's blink moves (the blink never rests while a hint shows).
bool StepEffects(BoardLogic& canvas, Clock t, double dt, bool hintShown)
{
    Game& game = canvas.game();
    GameView& view = canvas.view();
    bool moving = false;

    PathEffect& path = view.pathEffect;
    if (path.start != 0) {
        const double turn = std::trunc((t - path.start) / (0.5 * 1000.0) + 1.0) * 180.0;
        path.follower.step(turn, dt);
        EndPathEffectIfShown(path);
        moving = moving || path.start != 0;
    } else {
        moving = FollowTarget(path.follower, 0.0, dt, RestDegrees) || moving;
    }

    for (auto& row : view.cellEffects) {
        for (auto& effect : row) {
            const double tilt = effect.hovered ? (OddSecond(t) ? -30.0 : 30.0) : 0.0;
            // The tilt's state is a hundredth of its output in degrees.
            moving = FollowTarget(effect.tilt, tilt, dt, RestDegrees / 100.0) || moving;
            if (effect.spinTime != 0 && !effect.spinDone && t > effect.spinTime) {
                effect.spinDone = true;
                effect.spinTime = 0;
                effect.spinTarget += 360.0;
            }
            moving = FollowTarget(effect.spin, effect.spinTarget, dt, RestDegrees) || moving;
        }
    }

    if (hintShown)
        canvas.hintFade.step(OddSecond(t) ? 1.0 : 0.0, dt);

    if (game.won)
        moving = StepEndBlink(canvas, dt) || moving;

    if (canvas.pathMove)
        moving = canvas.pathMove->Step(dt) || moving;
    return moving;
}

} // namespace

TickResult TickEffects(BoardLogic& canvas, int hoverA, int hoverC)
{
    Game& game = canvas.game();
    GameView& view = canvas.view();
    const Clock now = game.clock().Now();
    TickResult result;

    if (game.musicOn) {
        canvas.host().KeepMusicPlaying();
        result.WakeAt(now + MusicCheckMilliseconds);
    }

    AutoHintTimer& timer = game.autoHintTimer;
    if (!timer.fired) {
        if ((now - timer.start) / 1000.0 > timer.delay) {
            timer.fired = true;
            if ((view.screenMode == ModeGame || view.screenMode == ModeHint) && game.autoHintOn &&
                !canvas.hints().currentHint().isRealHint())
                canvas.host().PostCommand(HintCommandId);
        } else {
            result.WakeAt(timer.start + static_cast<Clock>(std::floor(timer.delay * 1000.0)) + 1);
        }
    }

    result.clockChanged = TickGameClock(canvas, now);
    if (canvas.clockRunning)
        result.WakeAt(game.secondMark + 1001);

    // A real hint whose moves are all made leaves the slot here, not in a paint. Leaving
    // puts the screen back into game mode, but not when its last move won the game: the
    // bonus card stays.
    const hint::Hint* hintBefore = canvas.hints().peekHint();
    const int mode = view.screenMode;
    const bool hintShown = canvas.hints().peekMove().valid;
    if (canvas.hints().peekHint() != hintBefore) {
        result.boardChanged = result.panelsChanged = true;
        if (game.won)
            view.screenMode = mode;
    }
    if (!hintShown && canvas.hintFade.output() != 0.0) {
        canvas.hintFade.reset(0.0, now);
        result.boardChanged = true;
    }

    const int n = static_cast<int>(view.cellEffects.size());
    for (int a = 0; a < n; ++a) {
        auto& row = view.cellEffects[static_cast<std::size_t>(a)];
        for (int c = 0; c < static_cast<int>(row.size()); ++c) {
            const bool hovered = a == hoverA && c == hoverC;
            if (row[static_cast<std::size_t>(c)].hovered != hovered)
                result.boardChanged = true;
            row[static_cast<std::size_t>(c)].hovered = hovered;
        }
    }

    // The yin-yang spin runs on the clock: its exchanges fall due as the lines travel, and
    // the tick after its time is up ends it, so that input is not left blocked.
    if (canvas.interactionState == YinYangSpin) {
        canvas.ExchangeSpinCells();
        const bool spinning = canvas.SpinInProgress();
        result.boardChanged = true;
        result.animating = spinning;
        result.panelsChanged = result.panelsChanged || !spinning;
    }

    // A move made at once slides into place, and a path held by the keyboard follows its
    // gliding pointer, both on the clock.
    if (canvas.moveSlide.Active() || canvas.PointerGliding()) {
        const bool sliding = canvas.StepSlide(now);
        const bool gliding = canvas.StepPointerGlide(now);
        result.boardChanged = true;
        result.animating = result.animating || sliding || gliding;
    }

    const bool changedBeforeSteps = result.boardChanged || result.animating;
    // Something that was at rest starts from now; a long gap is not replayed.
    if (!canvas.effectsMoving)
        canvas.lastTick = std::max(canvas.lastTick, now - StepMilliseconds);
    canvas.lastTick = std::max(canvas.lastTick, now - MaxCatchUpMilliseconds);
    bool moving = canvas.effectsMoving;
    bool others = canvas.effectsBesideHintMoving;
    bool stepped = false;
    while (canvas.lastTick + StepMilliseconds <= now) {
        canvas.lastTick += StepMilliseconds;
        others = StepEffects(canvas, canvas.lastTick, StepMilliseconds / 1000.0, hintShown);
        moving = others || hintShown;
        stepped = true;
    }
    // A hint that came since the last step blinks from this tick on, whatever the next
    // one's distance.
    moving = moving || hintShown;
    if (stepped && (moving || canvas.effectsMoving))
        result.boardChanged = true;
    const bool othersChanged = stepped && (others || canvas.effectsBesideHintMoving);
    canvas.effectsMoving = moving;
    canvas.effectsBesideHintMoving = others;
    result.animating = result.animating || moving;
    result.onlyHintBlinks = hintShown && !changedBeforeSteps && !othersChanged && !others;

    // A spin scheduled by a completed path falls due later.
    for (const auto& row : view.cellEffects)
        for (const auto& effect : row)
            if (effect.spinTime != 0 && !effect.spinDone)
                result.WakeAt(effect.spinTime + 1);
    return result;
}

TickResult Tick(BoardLogic& canvas)
{
    return TickEffects(canvas, canvas.N() - 1 - canvas.hoverRow, canvas.hoverColumn);
}

int YinYangFace(const PathEffect& effect)
{
    const double x = effect.follower.output();
    if (effect.start != 0 && x >= 90.0) {
        const auto a = static_cast<std::size_t>(std::trunc((x - 90.0) / 180.0));
        if (a < effect.values.size())
            return effect.values[a];
    }
    return -1;
}

int ShortestWrap(int d, int n)
{
    if (d > n / 2)
        d -= n;
    if (-d > n / 2)
        d += n;
    return d;
}

HintOverlay PlaceHint(const hint::HintMove& m, Cell yinYang, int n, Cell pivot)
{
    HintOverlay o;
    if (!m.valid || n <= 0)
        return o;
    const double s = 2.0 / n;
    if (m.kind == hint::KindCrossSwap) {
        o.kind = HintOverlay::ZenSwap;
        o.x = yinYang.col * s - 1.0;
        o.y = (n - 1 - yinYang.row) * s - 1.0;
        return o;
    }
    o.kind = HintOverlay::Arrow;
    const int dr = ShortestWrap(m.toRow - m.fromRow, n);
    const int dc = ShortestWrap(m.toCol - m.fromCol, n);
    // Not reduced modulo n: the drawing adds copies one board away on every side.
    const int br = m.fromRow + yinYang.row - n / 2;
    const int bc = m.fromCol + yinYang.col - n / 2;
    o.yBottom = s * (n - 1 - br) - 1.0;
    o.yTop = o.yBottom + s;
    o.xCentre = s * (bc + 0.5) - 1.0;
    if (dr == 0 && dc == 0) {
        o.length = 0;
        o.angle = 270.0;
    } else if (dr == 0) {
        o.length = std::abs(dc);
        o.angle = dc <= 0 ? 180.0 : 0.0;
    } else if (dc == 0) {
        o.length = std::abs(dr);
        o.angle = dr <= 0 ? 90.0 : 270.0;
    }
    if (pivot.row != -1 && pivot.col != -1) {
        o.cross = true;
        o.crossX = s * (pivot.col + yinYang.col - n / 2) - 1.0;
        o.crossY = s * (n - 1 - (pivot.row + yinYang.row - n / 2)) - 1.0;
    }
    return o;
}

std::vector<BoardArea> HintAreasOf(const hint::HintMove& m, Cell yinYang, int n, Cell pivot)
{
    std::vector<BoardArea> areas;
    if (!m.valid || n <= 0)
        return areas;
    const double s = 2.0 / n;
    // Cells by their drawn row (counted from the bottom) and column.
    const auto cell = [&](int a, int c) {
        a = WrapIndex(a, n);
        c = WrapIndex(c, n);
        return BoardArea{c * s - 1.0, a * s - 1.0, (c + 1) * s - 1.0, (a + 1) * s - 1.0};
    };
    if (m.kind == hint::KindCrossSwap) {
        areas.push_back(cell(n - 1 - yinYang.row, yinYang.col));
        return areas;
    }
    const int dr = ShortestWrap(m.toRow - m.fromRow, n);
    const int dc = ShortestWrap(m.toCol - m.fromCol, n);
    if (dr != 0 && dc != 0)
        return areas;
    // Where the tile to move is drawn, as the arrow is placed: centred on the yin-yang.
    const int a0 = n - 1 - (m.fromRow + yinYang.row - n / 2);
    const int c0 = m.fromCol + yinYang.col - n / 2;
    const int steps = std::abs(dr) + std::abs(dc);
    const int da = dr > 0 ? -1 : (dr < 0 ? 1 : 0);
    const int dcol = dc > 0 ? 1 : (dc < 0 ? -1 : 0);
    // One rectangle per unbroken run of cells: a run breaks where the torus wraps.
    for (int k = 0; k <= steps; ++k) {
        const BoardArea next = cell(a0 + k * da, c0 + k * dcol);
        BoardArea* last = areas.empty() ? nullptr : &areas.back();
        if (last != nullptr && dcol != 0 && next.y0 == last->y0 &&
            (next.x0 == last->x1 || next.x1 == last->x0)) {
            last->x0 = std::min(last->x0, next.x0);
            last->x1 = std::max(last->x1, next.x1);
        } else if (last != nullptr && da != 0 && next.x0 == last->x0 &&
                   (next.y0 == last->y1 || next.y1 == last->y0)) {
            last->y0 = std::min(last->y0, next.y0);
            last->y1 = std::max(last->y1, next.y1);
        } else {
            areas.push_back(next);
        }
    }
    if (pivot.row != -1 && pivot.col != -1)
        areas.push_back(
            cell(n - 1 - (pivot.row + yinYang.row - n / 2), pivot.col + yinYang.col - n / 2));
    return areas;
}

std::vector<BoardArea> HintAreas(const BoardLogic& canvas)
{
    Cell pivot{-1, -1};
    if (const hint::Hint* h = canvas.hints().peekHint())
        pivot = h->pivotCell();
    return HintAreasOf(canvas.hints().nextMove(), canvas.YinYang(), canvas.N(), pivot);
}

HintOverlay HintOverlayFor(const BoardLogic& canvas)
{
    const hint::HintMove m = canvas.hints().nextMove();
    if (!m.valid)
        return HintOverlay{};
    Cell pivot{-1, -1};
    if (const hint::Hint* h = canvas.hints().peekHint())
        pivot = h->pivotCell();
    HintOverlay o = PlaceHint(m, canvas.YinYang(), canvas.N(), pivot);
    const double fade = canvas.hintFade.output();
    // The arrow stays opaque and blinks in shade only; the two pictures of the yin-yang
    // hint cross-fade, so one of them always shows.
    o.alpha = o.kind == HintOverlay::Arrow ? 1.0 : fade;
    o.glow = fade;
    return o;
}

bool EndBlinkFirst(const BoardLogic& canvas)
{
    return canvas.blinkPhase > 0.5;
}

} // namespace board_effects
