#pragma once

#include "Hint.h"

namespace hint {

// Fills the last path (the centre row) with one code, keeping the first path intact.
class ZadnjaStaza : public Hint {
  public:
    explicit ZadnjaStaza(const Position& position);
    MoveQueue computeMoves() override;
};

} // namespace hint
