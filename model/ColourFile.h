#pragma once

#include "GameTypes.h"

#include <string>

// Appends the colours of a "boje.dat" file to the table: whitespace-separated
// decimal integers taken in groups of red, green, blue; "#" starts a comment.
// An unreadable file appends nothing. Always reports success.
bool ReadColourFile(const std::string& path, ColourTable& table);
