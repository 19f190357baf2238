#include "Hint.h"

#include "Game.h"
#include "TraceLog.h"
#include "ZenRule.h"

#include <string>

namespace hint {

bool isSet(Cell cell)
{
    return !(cell.row == -1 && cell.col == -1);
}

std::string moveText(const HintMove& m, const char* separator)
{
    return cellText(m.fromRow, m.fromCol) + separator + cellText(m.toRow, m.toCol);
}

Hint::Hint(Game& game)
    : game_(game), n_(static_cast<int>(game.board.size())), board_(normalise(game.board)),
      goal_(normalise(game.goalBoard)), paths_(pathsOf(goal_))
{
    if (!TraceLog::instance().enabled())
        return;
    std::string heading;
    for (int i = 0; i < pathCount(); ++i)
        heading += "staza[" + std::to_string(i) + "] : " + (pathDone(i) ? "da" : "ne") + "\n";
    trace(heading);
}

Hint::~Hint()
{
    game_.screenMode = ModeGame;
}

bool Hint::pathDone(int k) const
{
    return k >= 0 && static_cast<std::size_t>(k) < game_.pathComplete.size() &&
           game_.pathComplete[static_cast<std::size_t>(k)];
}

void Hint::playStartSound()
{
    game_.PlayEffect(SoundHintStart);
}

void Hint::traceMoves(const char* prefix, const char* separator) const
{
    if (!TraceLog::instance().enabled())
        return;
    std::string text;
    for (const HintMove& m : moves_)
        text += prefix + moveText(m, separator) + "\n";
    trace(text);
}

void Hint::traceNextMove() const
{
    if (!moves_.empty())
        trace("\n\nNext Move : \n  " + moveText(moves_.front(), " --> ") + "\n");
}

bool Hint::advance()
{
    if (moves_.empty())
        return false;
    game_.screenMode = ModeHint;
    const HintMove m = moves_.front();
    moves_.pop_front();
    ++movesConsumed_;
    for (Cell* mark : {&sourceMark_, &freeMark_, &targetMark_, &cornerMark_})
        if (isSet(*mark))
            *mark = trackCell(*mark, m, n_);
    if (game_.gameType == TypeZen)
        applyZenMove(board_, m);
    else
        applyShift(board_, m);
    if (!equalsNormalised(board_, game_.board)) {
        trace("Aborted...\n");
        game_.PlayEffect(SoundHintAbort);
        moves_.clear();
    }
    if (!moves_.empty())
        trace("Next Move : \n  " + moveText(moves_.front(), " --> ") + "\n");
    else
        trace("gotovo...\n");
    return !moves_.empty();
}

} // namespace hint
