#pragma once

#include "Hint.h"

namespace hint {

// Groups the zen solvers. In a zen game every path carries one code on all its cells,
// and the zen moves exchange whole paths' codes.
class ZenHint : public Hint {
  public:
    using Hint::Hint;

  protected:
    // The shared tail of the zen constructors: heading, start sound, plan and trace.
    void start(const char* heading);
    // The first column (row) holding code in the given row (column) of the hint's board.
    int columnOf(int row, int code) const;
    int rowOf(int col, int code) const;
};

} // namespace hint
