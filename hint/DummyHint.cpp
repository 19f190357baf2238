/*
 * Hands the position to Hint's constructor and plans no moves.
 */
#include "DummyHint.h"

namespace hint {

DummyHint::DummyHint(const Position& position) : Hint(position) {}

} // namespace hint
