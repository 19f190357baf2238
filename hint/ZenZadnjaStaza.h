#pragma once

#include "ZenHint.h"

namespace hint {

// Puts the last code on the last path with one column move, once the first path is done.
class ZenZadnjaStaza : public ZenHint {
  public:
    explicit ZenZadnjaStaza(const Position& position);
    MoveQueue computeMoves() override;
};

} // namespace hint
