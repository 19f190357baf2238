/*
 * Checks which cell corner each character gets in an 8 by 8 atlas, and the fallback for characters
 * that have no cell. Both tests work on one shared table, which a lookup can add to.
 */
#include "GlyphTable.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(GlyphTable, EveryAtlasCellHasItsCharacter)
{
    GlyphTable::Clear();
    GlyphTable::Fill();
    const std::string rows[8] = {"ABCDEFGH", "IJKLMNOP", "QRSTUVWX", "YZ012345",
                                 "6789,.;:", "-_?!/+()", "abcdefgh", "ijklmno "};
    for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 8; ++column) {
            const char c = rows[row][column];
            // Row 0 gets the highest second coordinate: ':' in row 4, column 7 gives 7/8 = 0.875
            // and (7 - 4)/8 = 0.375. Eighths are exact in a float, so plain equality works.
            const GlyphTable::Corner expected{column / 8.0f, (7 - row) / 8.0f};
            EXPECT_EQ(GlyphTable::Lookup(c), expected) << "'" << c << "'";
        }
    }
    // Spot checks written out, so a wrong row order above cannot hide.
    EXPECT_EQ(GlyphTable::Lookup('A'), (GlyphTable::Corner{0.0f, 0.875f}));
    EXPECT_EQ(GlyphTable::Lookup(':'), (GlyphTable::Corner{0.875f, 0.375f}));
    EXPECT_EQ(GlyphTable::Lookup(' '), (GlyphTable::Corner{0.875f, 0.0f}));

    GlyphTable::Fill(); // refilling changes nothing
    EXPECT_EQ(GlyphTable::Lookup('('), (GlyphTable::Corner{0.75f, 0.25f}));
}

TEST(GlyphTable, MissingCharactersTakeTheCellOfLowerCaseI)
{
    GlyphTable::Fill();
    const GlyphTable::Corner i = GlyphTable::Lookup('i');
    EXPECT_EQ(i, (GlyphTable::Corner{0.0f, 0.0f}));
    for (char c : {'p', 'z', '&', '\n'}) {
        // This has to come before the lookup, which adds the character and would turn the answer
        // to true.
        EXPECT_FALSE(GlyphTable::Contains(c)) << c;
        EXPECT_EQ(GlyphTable::Lookup(c), i) << c;
        EXPECT_TRUE(GlyphTable::Contains(c)) << c; // entered by the lookup
    }
}

} // namespace
