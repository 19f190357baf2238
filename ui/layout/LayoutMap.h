#pragma once

#include "LayoutRect.h"

#include <map>
#include <string>

// Rectangles by key, in byte-wise key order. operator[] on a key the file did not define
// inserts the empty rectangle, so a panel whose key is missing is simply never seen.
using LayoutMap = std::map<std::string, LayoutRect>;
