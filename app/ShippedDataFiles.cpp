/*
 * Copies the built-in table of data file names and lengths, in table order, into a vector the
 * caller owns.
 */
#include "ShippedDataFiles.h"

#ifdef DRAVO_HAVE_DATA_TABLES
#include "DataTables.h"
#endif

std::vector<ExpectedFileLength> ShippedDataFiles()
{
    std::vector<ExpectedFileLength> files;
#ifdef DRAVO_HAVE_DATA_TABLES
    for (std::size_t i = 0; i < kDataFileLengthCount; ++i) {
        const auto& [name, length] = kDataFileLengths[i];
        files.push_back({name, static_cast<std::uintmax_t>(length)});
    }
#endif
    return files;
}
