#pragma once

#include "ZenHint.h"

namespace hint {

// Puts code 1 on the first path with one move: a row move, or the cross swap when
// code 1 lies on the centre row.
class ZenPrvaStaza : public ZenHint {
  public:
    explicit ZenPrvaStaza(const Position& position);
    MoveQueue computeMoves() override;
};

} // namespace hint
