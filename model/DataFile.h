#pragma once

#include <string>

// The path of a data file inside folder, found without regard to upper and lower case
// (the game data spells many names differently from the code). name may contain
// sub-folders separated by "/", each matched the same way. When nothing matches, the
// plainly joined path is returned.
std::string FindDataFile(const std::string& folder, const std::string& name);

// The first picture of the size folder "DV<n>" of the data folder that is missing or cut
// short, as "DV<n>/<file>": the tile pictures "1.png" ... "<n+1>.png", then the size
// folder's other pictures (cell background, yin-yang, marks, bar, buttons, background).
// Empty when all are there, or when the data has no folder for that size at all (sizes
// drawn without pictures).
std::string MissingSizePicture(const std::string& dataFolder, unsigned n);

// Whether the file at path can be a whole picture: a PNG must end with its end chunk
// (a copy cut short by a full disk does not); other formats are left to the loader.
bool PictureLooksWhole(const std::string& path);
