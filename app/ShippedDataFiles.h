#pragma once

#include "DataInstaller.h"

#include <vector>

// The data files with the lengths they have in the data set built with this program.
// Empty when the program was built without the data set.
std::vector<ExpectedFileLength> ShippedDataFiles();
