/*
 * Reads a text table of colours line by line, cutting comments first, and appends one opaque
 * colour for every three integers found on a line.
 */
#include "ColourFile.h"

#include <fstream>
#include <sstream>

bool ReadColourFile(const std::string& path, ColourTable& table)
{
    std::ifstream file(path, std::ios::binary);
    std::string line;
    while (std::getline(file, line)) {
        if (const auto hash = line.find('#'); hash != std::string::npos)
            line.erase(hash);
        std::istringstream in(line);
        long long component[3];
        // Groups never span lines: "1 2 3 4" gives one colour and drops the 4. A word that is not
        // a number ends the line the same way.
        for (;;) {
            int got = 0;
            while (got < 3 && in >> component[got])
                ++got;
            if (got < 3)
                break; // an incomplete last group is dropped
            Colour c;
            // Only the low 8 bits count, so 256 wraps to 0.
            c.r = static_cast<std::uint8_t>(static_cast<unsigned long long>(component[0]));
            c.g = static_cast<std::uint8_t>(static_cast<unsigned long long>(component[1]));
            c.b = static_cast<std::uint8_t>(static_cast<unsigned long long>(component[2]));
            c.a = 255;
            table.push_back(c);
        }
    }
    return true;
}
