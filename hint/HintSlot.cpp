#include "HintSlot.h"

#include "DummyHint.h"
#include "Game.h"
#include "GameView.h"
#include "OstaleStaze.h"
#include "PrvaStaza.h"
#include "ZadnjaStaza.h"
#include "ZenOstaleStaze.h"
#include "ZenPrvaStaza.h"
#include "ZenZadnjaStaza.h"

#include <utility>

namespace hint {

Position positionOf(const Game& game)
{
    return Position{game.board, game.goalBoard, game.pathComplete};
}

HintSlot::HintSlot(Game& game, GameView& view) : game_(game), view_(view)
{
    game_.FollowMoves([this] { advanceHint(); });
}

HintSlot::~HintSlot()
{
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
    dropHint();
    const int paths = static_cast<int>(game_.boardSize) + 1;
    auto done = [&](int k) {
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
    if (hint_->moves().empty()) {
        dropHint();
        game_.PlayEffect(SoundHintDone);
        return false;
    }
    view_.screenMode = ModeHint;
    const Followed followed = hint_->advance(game_.board, game_.gameType);
    if (followed == Followed::Aborted)
        game_.PlayEffect(SoundHintAbort);
    return followed == Followed::MovesLeft;
}

} // namespace hint
