#include "HintSlot.h"

#include "DummyHint.h"
#include "Game.h"
#include "OstaleStaze.h"
#include "PrvaStaza.h"
#include "ZadnjaStaza.h"
#include "ZenOstaleStaze.h"
#include "ZenPrvaStaza.h"
#include "ZenZadnjaStaza.h"

namespace hint {

HintSlot::HintSlot(Game& game) : game_(game) {}

HintSlot::~HintSlot() = default;

Hint& HintSlot::currentHint()
{
    if (!hint_)
        hint_ = std::make_unique<DummyHint>(game_);
    return *hint_;
}

void HintSlot::clearHint()
{
    hint_.reset();
}

void HintSlot::requestHint()
{
    hint_.reset();
    const int paths = static_cast<int>(game_.boardSize) + 1;
    auto done = [&](int k) {
        return k >= 0 && static_cast<std::size_t>(k) < game_.pathComplete.size() &&
               game_.pathComplete[static_cast<std::size_t>(k)];
    };
    if (game_.gameType == TypeZen) {
        game_.CheckCompletion(true);
        if (!done(0))
            hint_ = std::make_unique<ZenPrvaStaza>(game_);
        else if (!done(paths - 1))
            hint_ = std::make_unique<ZenZadnjaStaza>(game_);
        else
            hint_ = std::make_unique<ZenOstaleStaze>(game_);
        return;
    }
    if (!done(0)) {
        hint_ = std::make_unique<PrvaStaza>(game_);
        return;
    }
    if (!done(paths - 1)) {
        hint_ = std::make_unique<ZadnjaStaza>(game_);
        return;
    }
    if (paths < 4)
        return;
    // From the outside in: 1, N-1, 2, N-2, ...
    for (int i = 1; i < paths / 2; ++i) {
        for (int k : {i, paths - 1 - i})
            if (!done(k)) {
                hint_ = std::make_unique<OstaleStaze>(game_, k);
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
        hint_.reset();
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
    if (hint_->isRealHint() && hint_->moves().empty()) {
        hint_.reset();
        game_.PlayEffect(SoundHintDone);
        return false;
    }
    return hint_->advance();
}

} // namespace hint
