#pragma once

#include <string>

// The path of a data file inside folder, found without regard to upper and lower case
// (the game data spells many names differently from the code). name may contain
// sub-folders separated by "/", each matched the same way. When nothing matches, the
// plainly joined path is returned.
std::string FindDataFile(const std::string& folder, const std::string& name);

// The first of the tile pictures "1.png" ... "<n+1>.png" that the size folder "DV<n>" of
// the data folder lacks, as "DV<n>/<k>.png"; empty when all are there or when the data
// has no folder for that size at all (sizes drawn without pictures).
std::string MissingTilePicture(const std::string& dataFolder, unsigned n);
