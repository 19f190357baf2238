#include "HintPlayer.h"

#include "Game.h"
#include "HintSlot.h"

#include <string>

HintPlayer::Result HintPlayer::play(const std::function<void(const hint::HintMove&)>& onMove)
{
    Result result;
    slot_.clearHint(); // a hint left over from the last game means nothing here
    // With no window there is no win screen to click away: a new game leaves it here.
    game_.won = false;
    if (game_.CheckCompletion(true)) {
        result.solved = true;
        return result;
    }
    while (result.moves < MoveCap) {
        hint::HintMove m = slot_.peekMove();
        if (!m.valid) {
            slot_.requestHint();
            ++result.hints;
            m = slot_.peekMove();
            if (!m.valid) {
                result.stall = "no hint move";
                return result;
            }
        }
        if (onMove)
            onMove(m);
        if (!makeMove(m, result.stall)) {
            if (const hint::Hint* h = slot_.peekHint())
                result.stall += " on path " + std::to_string(h->pathIndex());
            return result;
        }
        ++result.moves;
        if (game_.boardComplete) {
            result.solved = true;
            slot_.clearHint();
            return result;
        }
    }
    result.stall = "move cap";
    return result;
}

bool HintPlayer::makeMove(const hint::HintMove& m, std::string& why)
{
    const bool zen = game_.gameType == TypeZen;
    // FIXED and ZEN games refuse a drag along the yin-yang's own row or column.
    const int c = static_cast<int>(game_.boardSize) / 2;
    const bool centreLine = m.fromRow == m.toRow ? m.fromRow == c : m.fromCol == c;
    if (m.kind != hint::KindCrossSwap && centreLine && (zen || game_.gameType == TypeFixed)) {
        why = "hint move along the yin-yang's line";
        return false;
    }
    // A cross swap is the double click on the yin-yang; the rest are drags.
    const Move move = hint::boardMove(m, game_.board, game_.gameType);
    Matrix after = game_.board;
    ApplyMove(after, move);
    if (after.equals(game_.board)) {
        why = "hint move changes nothing";
        return false;
    }
    game_.PlayMove(move); // counts the move, advances the hint, checks completion
    return true;
}
