#include "GlyphTable.h"

namespace {

// Rows from the top of the picture, columns from the left; ' ' ends the last row.
const char* const atlasRows[8] = {
    "ABCDEFGH", "IJKLMNOP", "QRSTUVWX", "YZ012345", "6789,.;:", "-_?!/+()", "abcdefgh", "ijklmno ",
};

} // namespace

std::map<char, GlyphTable::Corner>& GlyphTable::Table()
{
    static std::map<char, Corner> table;
    return table;
}

void GlyphTable::Fill()
{
    for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 8; ++column) {
            Table()[atlasRows[row][column]] =
                Corner{static_cast<float>(column) / 8.0f, static_cast<float>(7 - row) / 8.0f};
        }
    }
}

GlyphTable::Corner GlyphTable::Lookup(char c)
{
    return Table()[c];
}

bool GlyphTable::Contains(char c)
{
    return Table().count(c) != 0;
}

void GlyphTable::Clear()
{
    Table().clear();
}
