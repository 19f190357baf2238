#pragma once

#include "Hint.h"

namespace hint {

// Stands in the slot when there is no hint, so that every caller can treat the slot the
// same way: it has no moves and advancing it does nothing.
class DummyHint : public Hint {
  public:
    explicit DummyHint(const Position& position);
    MoveQueue computeMoves() override { return {}; }
    bool isRealHint() const override { return false; }
    Followed advance(const Matrix&, int) override { return Followed::MovesLeft; }
};

} // namespace hint
