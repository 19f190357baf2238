/*
 * Checks how layout text becomes a map of named rectangles and how that map is then fitted to a
 * screen. Reading goes line by line into a LayoutMap, either from a file on disk or directly
 * through ReadLayoutLine. FitLayoutToScreen then changes the map in place, centring the design in
 * a window or enlarging it for full screen. Much of the input is deliberately damaged, because a
 * bad layout must still give usable rectangles.
 */
#include "LayoutFile.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <utility>

namespace {

// A layout file in a private temporary folder, removed afterwards.
class LayoutFileFixture : public testing::Test {
  protected:
    // Binary mode keeps line ends such as \r\n exactly as the test wrote them. The stream is a
    // temporary, so the file is flushed and closed before the path is returned.
    std::string Write(const std::string& text)
    {
        const std::string path = dir_.file("prozori.dat");
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    TempFolder dir_;
};

// Takes x, y, width, height, while a layout line gives top, left, height, width: "time: 400 20 30
// 120" is Rect(20, 400, 120, 30).
LayoutRect Rect(int x, int y, int width, int height)
{
    return LayoutRect{x, y, width, height};
}

TEST_F(LayoutFileFixture, ReadsTopLeftHeightWidthWithCommentsAndBlankLines)
{
    const std::string path = Write("# a comment line\n"
                                   "\n"
                                   "   \t  \n"
                                   "time: 400 20 30 120   # clock\n"
                                   "frame: 5 6 7 8 # board\r\n"
                                   "\tbar:\t1 2 3 4 99 98\n"
                                   "menu: 1 2 3 4#glued comment\n");
    const LayoutMap map = ReadLayoutFile(path, true);
    // Three of the seven lines hold only blanks or a comment and must add no entry.
    ASSERT_EQ(map.size(), 4u);
    EXPECT_EQ(map.at("time:"), Rect(20, 400, 120, 30));
    EXPECT_EQ(map.at("frame:"), Rect(6, 5, 8, 7));
    EXPECT_EQ(map.at("bar:"), Rect(2, 1, 4, 3)); // numbers after the fourth are ignored
    EXPECT_EQ(map.at("menu:"), Rect(2, 1, 4, 3));
}

TEST_F(LayoutFileFixture, CapitalKeysFoldOnlyInTheMainLayout)
{
    const std::string path = Write("Time: 1 2 3 4\nSTAT_Reset: 5 6 7 8\n");
    const LayoutMap main = ReadLayoutFile(path, true);
    EXPECT_EQ(main.count("time:"), 1u);
    EXPECT_EQ(main.count("stat_reset:"), 1u);
    // With the flag off the keys keep their capitals, so a lookup in lower case finds nothing.
    const LayoutMap start = ReadLayoutFile(path, false);
    EXPECT_EQ(start.count("time:"), 0u);
    EXPECT_EQ(start.at("Time:"), Rect(2, 1, 4, 3));
}

TEST(LayoutLine, PartialAndMalformedNumbers)
{
    struct Case {
        const char* line;
        LayoutRect expected;
    };
    // Numbers fill top, left, height and width in turn. Reading stops at the first one that fails,
    // and the fields not reached stay 0: "1 x 3 4" sets only the top, and the 3 and 4 are not
    // used.
    const Case cases[] = {
        {"stat: 10 20", Rect(20, 10, 0, 0)},
        {"stat:", Rect(0, 0, 0, 0)},
        {"stat: 12abc 5 6 7", Rect(0, 12, 0, 0)}, // 12 is read, "abc" stops the rest
        {"stat: 1 x 3 4", Rect(0, 1, 0, 0)},
        {"stat: -5 +6 7 8", Rect(6, -5, 8, 7)},
        {"stat: 1 - 3 4", Rect(0, 1, 0, 0)},
        {"stat: 1 2 3 99999999999", Rect(2, 1, 0, 3)}, // out of range stops reading
        {"stat: 1\xA0 2 3 4", Rect(0, 1, 0, 0)},       // byte 160 is no blank
    };
    for (const Case& c : cases) {
        LayoutMap map;
        ReadLayoutLine(c.line, true, map);
        EXPECT_EQ(map["stat:"], c.expected) << c.line;
    }
}

TEST(LayoutLine, KeyKeepsItsColonAndARepeatedKeyReplacesTheFirst)
{
    LayoutMap map;
    // The key is the first word as written, so without its colon it is a different key from
    // "background:".
    ReadLayoutLine("background 1 2 3 4", true, map);
    ReadLayoutLine("time: 1 2 3 4", true, map);
    ReadLayoutLine("time: 9", true, map);
    EXPECT_EQ(map.count("background:"), 0u);
    EXPECT_EQ(map.at("background"), Rect(2, 1, 4, 3));
    EXPECT_EQ(map.at("time:"), Rect(0, 9, 0, 0)); // reset, not merged
}

TEST(LayoutMapLookup, MissingKeyIsInsertedEmpty)
{
    LayoutMap map;
    // Looking up with [] adds the missing key with an empty rectangle, so it changes the map;
    // count and at leave it as it was.
    EXPECT_EQ(map["undo:"], Rect(0, 0, 0, 0));
    EXPECT_EQ(map.count("undo:"), 1u);
}

TEST_F(LayoutFileFixture, UnreadableFileGivesAnEmptyMap)
{
    // A file that cannot be read raises no error here: callers get a map without entries.
    EXPECT_TRUE(ReadLayoutFile(dir_.file("missing.dat"), true).empty());
    EXPECT_TRUE(ReadLayoutFile(dir_.str(), true).empty()); // a folder is not a layout file
}

TEST(FitLayout, CentresTheBackgroundInAWindow)
{
    LayoutMap map;
    map["background:"] = Rect(5, 5, 800, 600);
    map["frame:"] = Rect(50, 100, 400, 400);
    // Half the spare room goes on each side: (1024 - 800) / 2 = 112 and (738 - 600) / 2 = 69. The
    // background's old corner is overwritten, and the frame keeps its numbers because it is placed
    // relative to the background.
    FitLayoutToScreen(map, false, 1024, 738);
    EXPECT_EQ(map["background:"], Rect(112, 69, 800, 600));
    EXPECT_EQ(map["frame:"], Rect(50, 100, 400, 400));

    // Larger than the screen: negative offsets truncated toward zero.
    map["background:"] = Rect(0, 0, 1025, 741);
    // (1024 - 1025) / 2 is -0.5 and becomes 0; (738 - 741) / 2 is -1.5 and becomes -1.
    FitLayoutToScreen(map, false, 1024, 738);
    EXPECT_EQ(map["background:"], Rect(0, -1, 1025, 741));
}

// A damaged file may give any background size: fitting it to the full screen must not
// overflow (the sanitizer build fails on it), and the screen still gets its background.
TEST(FitLayout, FullScreenTakesAnyBackgroundSize)
{
    const LayoutRect sizes[] = {Rect(0, 0, -2147, INT_MAX), Rect(0, 0, INT_MIN, 1),
                                Rect(0, 0, 1, INT_MIN), Rect(0, 0, INT_MAX, INT_MAX)};
    for (const LayoutRect& size : sizes) {
        for (const auto& [w, h] : {std::pair{1024, 738}, std::pair{561, 300}}) {
            LayoutMap map;
            map["background:"] = size;
            // The frame takes extreme values too, so scaling the other entries is put to the same
            // overflow test; only the background's result is compared.
            map["frame:"] = Rect(INT_MIN, INT_MAX, INT_MAX, INT_MIN);
            FitLayoutToScreen(map, true, w, h);
            EXPECT_EQ(map["background:"], Rect(0, 0, w, h));
        }
    }
}

// Full screen grows the design by one factor, as far as the work area allows, and centres
// it: a square stays square.
TEST(FitLayout, FullScreenKeepsTheDesignsShape)
{
    struct Case {
        int width, height;
        LayoutRect canvas, frame;
    };
    // The smaller of the two ratios is the factor. For 1024 x 738 it is 738 / 600 = 1.23: the
    // canvas is 984 x 738, leaving (1024 - 984) / 2 = 20 at the left, and the frame's x of 50
    // becomes 61.5, cut to 61. The frame's numbers leave out the canvas offset.
    const Case cases[] = {
        // 1.28 across, 1.23 down: the height decides.
        {1024, 738, Rect(20, 0, 984, 738), Rect(61, 123, 492, 492)},
        // 16:9: bands left and right.
        {1920, 1080, Rect(240, 0, 1440, 1080), Rect(90, 180, 720, 720)},
        // 5:4: bands above and below.
        {1280, 1024, Rect(0, 32, 1280, 960), Rect(80, 160, 640, 640)},
    };
    for (const Case& c : cases) {
        LayoutMap map;
        ReadLayoutLine("background: 0 0 600 800", true, map);
        ReadLayoutLine("frame: 100 50 400 400", true, map);
        FitLayoutToScreen(map, true, c.width, c.height);
        // The background covers the whole screen, bands included, while the entry under CanvasKey
        // holds the centred area the design itself fills.
        EXPECT_EQ(map["background:"], Rect(0, 0, c.width, c.height)) << c.width;
        EXPECT_EQ(map[CanvasKey], c.canvas) << c.width;
        EXPECT_EQ(map["frame:"], c.frame) << c.width;
    }
    // A window is drawn whole.
    LayoutMap window;
    ReadLayoutLine("background: 0 0 600 800", true, window);
    FitLayoutToScreen(window, false, 1024, 738);
    EXPECT_EQ(window[CanvasKey], Rect(0, 0, 800, 600));
}

TEST(FitLayout, FullScreenWithoutBackgroundSizeKeepsTheWindowLayout)
{
    // A side of 0 gives no factor to scale by, so even in full screen the background is only
    // centred and the frame keeps its size.
    for (const LayoutRect background : {Rect(0, 0, 0, 600), Rect(0, 0, 800, 0)}) {
        LayoutMap map;
        map["background:"] = background;
        map["frame:"] = Rect(50, 100, 400, 400);
        FitLayoutToScreen(map, true, 1024, 738);
        EXPECT_EQ(map["frame:"], Rect(50, 100, 400, 400));
        EXPECT_EQ(map["background:"].x, (1024 - background.width) / 2);
        EXPECT_EQ(map["background:"].y, (738 - background.height) / 2);
    }
    // A map without a background gets one of no size, placed at the middle of the screen: 1024 / 2
    // = 512 and 738 / 2 = 369.
    LayoutMap empty;
    FitLayoutToScreen(empty, true, 1024, 738);
    EXPECT_EQ(empty["background:"], Rect(512, 369, 0, 0));
}

TEST(FitLayout, HugeValuesStayInRange)
{
    LayoutMap map;
    // A design of one pixel makes the factor 738, so two thousand million times that leaves the
    // int range on both sides and has to stop at its ends.
    map["background:"] = Rect(0, 0, 1, 1);
    map["frame:"] = Rect(2000000000, -2000000000, 1, 1);
    FitLayoutToScreen(map, true, 1024, 738);
    EXPECT_EQ(map["frame:"].x, std::numeric_limits<int>::max());
    EXPECT_EQ(map["frame:"].y, std::numeric_limits<int>::min());
}

} // namespace
