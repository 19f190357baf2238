#include "BoardEffects.h"

#include "BoardHost.h"
#include "BoardLogic.h"
#include "Game.h"
#include "HintSlot.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace board_effects {

namespace {

bool OddSecond(Clock now)
{
    return (now / 1000) % 2 != 0;
}

// The longest step the effects take in one frame. The explicit integration of the
// followers diverges on long steps (the wobble spring already beyond a tenth of a
// second per sub-step), and the first paint of a game, or one after the window was
// hidden, comes long after the previous one: the animation then just resumes.
constexpr double MaxFrameSeconds = 0.1;

} // namespace

void TickEffects(BoardLogic& canvas, int hoverA, int hoverC)
{
    Game& game = canvas.game();
    const Clock now = game.clock().Now();
    const double dt = std::clamp((now - canvas.lastTick) / 1000.0, 0.0, MaxFrameSeconds);
    canvas.lastTick = now;
    canvas.frameSeconds = dt;

    if (game.musicOn)
        canvas.host().KeepMusicPlaying();

    AutoHintTimer& timer = game.autoHintTimer;
    if (!timer.fired && (now - timer.start) / 1000.0 > timer.delay) {
        timer.fired = true;
        if ((game.screenMode == ModeGame || game.screenMode == ModeHint) && game.autoHintOn &&
            !canvas.hints().currentHint().isRealHint())
            canvas.host().PostCommand(HintCommandId);
    }

    if (game.moveCount > 0 && !game.boardComplete && (now - game.secondMark) > 1000) {
        game.secondMark = now;
        ++game.elapsedSeconds;
    }

    PathEffect& path = game.pathEffect;
    double turn = 0.0;
    if (path.start != 0)
        turn = std::trunc((now - path.start) / (0.5 * 1000.0) + 1.0) * 180.0;
    path.follower.step(turn, dt);

    const int n = static_cast<int>(game.cellEffects.size());
    for (auto& row : game.cellEffects)
        for (auto& effect : row)
            effect.hovered = false;
    if (hoverA >= 0 && hoverA < n && hoverC >= 0 &&
        static_cast<std::size_t>(hoverC) <
            game.cellEffects[static_cast<std::size_t>(hoverA)].size())
        game.cellEffects[static_cast<std::size_t>(hoverA)][static_cast<std::size_t>(hoverC)]
            .hovered = true;

    for (auto& row : game.cellEffects) {
        for (auto& effect : row) {
            const double tilt = effect.hovered ? (OddSecond(now) ? -30.0 : 30.0) : 0.0;
            effect.tilt.step(tilt, dt);
            if (effect.spinTime != 0 && !effect.spinDone && now > effect.spinTime) {
                effect.spinDone = true;
                effect.spinTime = 0;
                effect.spinTarget += 360.0;
            }
            effect.spin.step(effect.spinTarget, dt);
        }
    }
    canvas.host().RefreshTopWindow();
}

int YinYangFace(PathEffect& effect)
{
    const double x = effect.follower.output();
    if (effect.start != 0 && x >= 90.0) {
        const auto a = static_cast<std::size_t>(std::trunc((x - 90.0) / 180.0));
        if (a < effect.values.size())
            return effect.values[a];
        effect.values.clear();
        effect.start = 0;
        effect.follower.reset(0.0);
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

HintOverlay HintOverlayFor(BoardLogic& canvas)
{
    const Clock now = canvas.game().clock().Now();
    const hint::HintMove m = canvas.hints().peekMove();
    const double f = canvas.hintFade.step(OddSecond(now) ? 1.0 : 0.0, canvas.frameSeconds);
    if (!m.valid) {
        canvas.hintFade.reset(0.0, now);
        return HintOverlay{};
    }
    Cell pivot{-1, -1};
    // peekMove keeps a hint that still has moves in the slot.
    if (const hint::Hint* h = canvas.hints().peekHint())
        pivot = h->pivotCell();
    HintOverlay o = PlaceHint(m, canvas.YinYang(), canvas.N(), pivot);
    o.alpha = f;
    return o;
}

bool AdvanceEndBlink(BoardLogic& canvas)
{
    if (canvas.endBlinkCount < 2)
        canvas.blinkPhase += canvas.blinkStep;
    if (canvas.blinkPhase > 1.0) {
        ++canvas.endBlinkCount;
        canvas.blinkPhase = 1.0;
        canvas.blinkStep = -canvas.blinkStep;
    } else if (canvas.blinkPhase < 0.0) {
        canvas.blinkPhase = 0.0;
        canvas.blinkStep = -canvas.blinkStep;
    }
    return canvas.blinkPhase > 0.5;
}

} // namespace board_effects
