#include "DummyHint.h"

namespace hint {

DummyHint::DummyHint(Game& game) : Hint(game) {}

} // namespace hint
