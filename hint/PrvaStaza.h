#pragma once

#include "Hint.h"

namespace hint {

// Fills the first path (the centre column) with one code in a single plan.
class PrvaStaza : public Hint {
  public:
    explicit PrvaStaza(const Position& position);
    MoveQueue computeMoves() override;
};

} // namespace hint
