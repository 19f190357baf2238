#pragma once

#include <string>

// The path of a data file inside folder, found without regard to upper and lower case
// (the game data spells many names differently from the code). name may contain
// sub-folders separated by "/", each matched the same way. When nothing matches, the
// plainly joined path is returned.
std::string FindDataFile(const std::string& folder, const std::string& name);
