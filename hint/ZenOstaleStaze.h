#pragma once

#include "ZenHint.h"

namespace hint {

// Completes the first incomplete other path with five moves that exchange two paths'
// codes and leave the rest, the first and the last path included, as they were.
class ZenOstaleStaze : public ZenHint {
  public:
    explicit ZenOstaleStaze(const Position& position);
    MoveQueue computeMoves() override;
};

} // namespace hint
