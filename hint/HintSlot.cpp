/*
 * Joins a game to its single current hint and to two background planners that look for the
 * shortest way. A request drops the old hint, then installs either the solver for the first
 * unfinished path or a hint built on the best way known. Player moves arrive through the callback
 * registered in the constructor, which first advances the hint and then brings the planners into
 * line with the new board. The known way is usable only together with the board it starts from, so
 * the two change together or are compared before use.
 */
#include "HintSlot.h"

#include "DummyHint.h"
#include "Game.h"
#include "GameView.h"
#include "OstaleStaze.h"
#include "PrvaStaza.h"
#include "Shortest.h"
#include "ShortestHint.h"
#include "TraceLog.h"
#include "ZadnjaStaza.h"
#include "ZenOstaleStaze.h"
#include "ZenPrvaStaza.h"
#include "ZenZadnjaStaza.h"

#include <utility>

namespace hint {

namespace {

bool SolvedForHint(const Game& game)
{
    return game.gameType == TypeZen ? shortest::ZenSolved(game.board)
                                    : shortest::Solved(game.board);
}

} // namespace

std::string parText(int par, bool proven)
{
    if (par <= 0)
        return "";
    return "PAR " + std::to_string(par) + (proven ? "" : "?");
}

Position positionOf(const Game& game)
{
    return Position{game.board, game.goalBoard, game.pathComplete};
}

HintSlot::HintSlot(Game& game, GameView& view) : game_(game), view_(view)
{
    // The hint must take the move first: adopt compares the board of the hint on show with the
    // game's, and a hint still one move behind would miss a shorter plan.
    game_.FollowMoves([this] {
        advanceHint();
        followPlanners();
    });
}

HintSlot::~HintSlot()
{
    // The callback captures this, so it has to be detached before the slot is gone.
    game_.FollowMoves(nullptr);
    dropHint();
}

void HintSlot::dropHint()
{
    if (!hint_)
        return;
    hint_.reset();
    view_.screenMode = ModeGame;
}

template <typename Solver, typename... Args> void HintSlot::install(Args&&... args)
{
    hint_ = std::make_unique<Solver>(positionOf(game_), std::forward<Args>(args)...);
    game_.PlayEffect(SoundHintStart);
}

Hint& HintSlot::currentHint()
{
    if (!hint_)
        hint_ = std::make_unique<DummyHint>(positionOf(game_));
    return *hint_;
}

void HintSlot::clearHint()
{
    dropHint();
}

void HintSlot::requestHint()
{
    if (game_.shortestHintsOn) {
        requestShortest();
        return;
    }
    dropHint();
    const int paths = static_cast<int>(game_.boardSize) + 1;
    auto done = [&](int k) {
        // An index outside pathComplete counts as not complete.
        return k >= 0 && static_cast<std::size_t>(k) < game_.pathComplete.size() &&
               game_.pathComplete[static_cast<std::size_t>(k)];
    };
    if (game_.gameType == TypeZen) {
        game_.CheckCompletion(true);
        if (!done(0))
            install<ZenPrvaStaza>();
        else if (!done(paths - 1))
            install<ZenZadnjaStaza>();
        else
            install<ZenOstaleStaze>();
        return;
    }
    if (!done(0)) {
        install<PrvaStaza>();
        return;
    }
    if (!done(paths - 1)) {
        install<ZadnjaStaza>();
        return;
    }
    if (paths < 4)
        return;
    // From the outside in: 1, N-1, 2, N-2, ...
    for (int i = 1; i < paths / 2; ++i) {
        // With six paths the order tried is 1, 4, 2, 3; 0 and 5 were dealt with above.
        for (int k : {i, paths - 1 - i})
            if (!done(k)) {
                install<OstaleStaze>(k);
                return;
            }
    }
}

HintMove HintSlot::peekMove()
{
    Hint& hint = currentHint();
    if (!hint.moves().empty())
        return hint.moves().front();
    // Dropping destroys the object that hint refers to, so nothing may read it afterwards.
    if (hint.isRealHint())
        dropHint();
    return HintMove{};
}

HintMove HintSlot::nextMove() const
{
    if (hint_ && !hint_->moves().empty())
        return hint_->moves().front();
    return HintMove{};
}

bool HintSlot::advanceHint()
{
    if (!hint_)
        return false;
    if (!hint_->isRealHint())
        return hint_->advance(game_.board, game_.gameType) == Followed::MovesLeft;
    // Tested before advancing, so a hint whose last move has just been played stays in the slot
    // until the next player move ends it.
    if (hint_->moves().empty()) {
        dropHint();
        game_.PlayEffect(SoundHintDone);
        return false;
    }
    view_.screenMode = ModeHint;
    const Followed followed = hint_->advance(game_.board, game_.gameType);
    // An abort only plays its sound here; the hint itself stays in the slot.
    if (followed == Followed::Aborted)
        game_.PlayEffect(SoundHintAbort);
    return followed == Followed::MovesLeft;
}

void HintSlot::requestShortest()
{
    dropHint();
    // Run before known_ is read, since it takes up finished results and discards a way that does
    // not lead on from the present board.
    followPlanners();
    if (SolvedForHint(game_))
        return;
    // Until the planner has done better: the deal's own way back, the way it found
    // before, or the path-by-path hints' way.
    if (known_.empty() || !(knownBoard_ == game_.board)) {
        known_ = shortest::PathByPathPlan(game_.board, game_.goalBoard, game_.gameType);
        knownBoard_ = game_.board;
    }
    auto hint = std::make_unique<ShortestHint>(positionOf(game_), game_.gameType, known_);
    // Checked before the hint enters the slot, so a plan without moves leaves the slot empty and
    // silent.
    if (hint->moves().empty())
        return;
    hint_ = std::move(hint);
    game_.PlayEffect(SoundHintStart);
}

void HintSlot::adopt(const Matrix& board, const std::vector<Move>& moves)
{
    const int length = shortest::CountedMoves(moves);
    // A planner may finish after the player has moved on; its result then fits no current board
    // and is ignored.
    if (moves.empty() || !(board == game_.board))
        return;
    if (known_.empty() || !(knownBoard_ == board) || length < shortest::CountedMoves(known_)) {
        known_ = moves;
        knownBoard_ = board;
    }
    auto* shown = dynamic_cast<ShortestHint*>(hint_.get());
    // Passes known_ rather than moves, because a way at least as short may already have been kept
    // above.
    if (shown != nullptr && equalsNormalised(shown->board(), board) && length < shown->movesLeft())
        shown->replacePlan(board, known_);
}

void HintSlot::followPlanners()
{
    const int n = static_cast<int>(game_.dealtBoard.size());
    // A new deal: its par is planned from its start, beginning with the way back that
    // undoes its shifts.
    if (parsOn_ && (parType_ != game_.gameType || !(parBoard_ == game_.dealtBoard))) {
        parBoard_ = game_.dealtBoard;
        parType_ = game_.gameType;
        parPlan_.clear();
        if (game_.gameType != TypeZen && !game_.scrambleMoves.empty())
            parPlan_ = shortest::Reversed(game_.scrambleMoves, n);
        // Boards smaller than 3 get no par planning; the flag set here means no result is awaited.
        parTaken_ = n < 3;
        if (parTaken_)
            parPlanner_.cancel();
        else
            parPlanner_.start(parBoard_, parType_, parPlan_);
        if (game_.board == parBoard_) {
            known_ = parPlan_;
            knownBoard_ = parBoard_;
        }
    }
    if (!parTaken_) {
        const ShortestPlanner::Result r = parPlanner_.result();
        if (r.ready) {
            parTaken_ = true;
            game_.NotePar(r.plan.length, r.plan.proven);
            // An empty result keeps the way back obtained by reversing the scramble.
            if (!r.plan.moves.empty())
                parPlan_ = r.plan.moves;
            adopt(r.board, r.plan.moves);
        }
    }
    if (!game_.shortestHintsOn)
        return;
    if (plannedType_ != game_.gameType || !(plannedBoard_ == game_.board)) {
        // The way known goes on from the new board when the move made was its first.
        if (!known_.empty() && !(knownBoard_ == game_.board)) {
            Matrix next = knownBoard_;
            ApplyMove(next, known_.front());
            if (next == game_.board) {
                // If A, B, C is known and the player makes A, then B, C is kept for the new board;
                // a different move clears the way.
                known_.erase(known_.begin());
                knownBoard_ = game_.board;
            } else {
                known_.clear();
            }
        }
        if (game_.board == parBoard_ && !parPlan_.empty()) {
            known_ = parPlan_;
            knownBoard_ = parBoard_;
        }
        plannedBoard_ = game_.board;
        plannedType_ = game_.gameType;
        planTaken_ = true;
        // The par result reaches known_ through adopt, so a second planner on the same board would
        // only repeat the work.
        if (game_.board == parBoard_ && game_.gameType == parType_ && !parTaken_) {
            // The par's planner is planning this very board.
            planner_.cancel();
        } else if (SolvedForHint(game_)) {
            planner_.cancel();
        } else {
            // After a clear, knownBoard_ still holds the earlier board; the comparison keeps a way
            // from another board out of the planner's start.
            planner_.start(game_.board, game_.gameType,
                           knownBoard_ == game_.board ? known_ : std::vector<Move>{});
            planTaken_ = false;
        }
    }
    if (!planTaken_) {
        const ShortestPlanner::Result r = planner_.result();
        if (r.ready) {
            planTaken_ = true;
            adopt(r.board, r.plan.moves);
        }
    }
}

void HintSlot::setWakeUp(const std::function<void()>& wakeUp)
{
    parPlanner_.setOnReady(wakeUp);
    planner_.setOnReady(wakeUp);
}

bool HintSlot::poll()
{
    followPlanners();
    // Read after followPlanners, so a planner started by this very call already counts as at work.
    return !parTaken_ || !planTaken_;
}

} // namespace hint
