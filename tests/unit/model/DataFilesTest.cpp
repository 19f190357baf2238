/*
 * Checks three pieces the game builds on: reading colour tables from text, finding data files
 * whatever the case of their names, and the motion of SmoothFollower. The file tests write small
 * files into a TempFolder and compare what the readers return. The follower tests need no files:
 * they feed in times or step lengths by hand, so results do not depend on a real clock.
 */
#include "ColourFile.h"
#include "DataFile.h"
#include "GameTestSupport.h"

#include <fstream>

namespace {

// Each call overwrites the same file, so a case sees only its own text. Binary mode keeps "\r\n"
// as given, and the temporary stream closes at the end of its statement, before the file is read.
ColourTable ColoursOf(const TempFolder& dir, const std::string& text)
{
    const std::string path = dir.file("boje.dat");
    std::ofstream(path, std::ios::binary) << text;
    ColourTable table;
    EXPECT_TRUE(ReadColourFile(path, table));
    return table;
}

void Touch(const std::string& path)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path) << "x";
}

} // namespace

TEST(ColourFile, GroupsOfThreeWithCommentsAndWrapping)
{
    TempFolder dir;
    const Colour red{255, 0, 0, 255};
    const Colour green{0, 255, 0, 255};
    struct Case {
        const char* text;
        ColourTable expected;
    };
    // Numbers wrap modulo 256: 300 becomes 44 and -1 becomes 255. An incomplete group, such as the
    // "0 255" ending the "\r\n" case, adds no colour.
    const std::vector<Case> cases = {
        {"255 0 0 0 255 0 0 0\n", {red, green}},
        {"300 10 10\n", {{44, 10, 10, 255}}},
        {"256 -1 7\n", {{0, 255, 7, 255}}},
        {"# only a comment\n\n   \n255 0 0 # red\n0 255 0#green\n", {red, green}},
        {"255 0 0 x 1 2 3\n0 255 0\n", {red, green}}, // a line stops at a bad number
        {"255 0 0\r\n0 255\n", {red}},
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ColoursOf(dir, c.text), c.expected) << c.text;

    ColourTable table{red};
    // A missing file still returns true, so the result alone does not tell a caller that nothing
    // was read.
    EXPECT_TRUE(ReadColourFile(dir.file("missing.dat"), table));
    EXPECT_EQ(table, (ColourTable{red})); // only appends, and nothing from a missing file
}

TEST(DataFile, NamesAreFoundWithoutRegardToCase)
{
    TempFolder dir;
    Touch(dir.file("START.png"));
    Touch(dir.file("HELP/GeneralHelp/Help3.png"));
    Touch(dir.file("DV5/boje.dat"));
    const std::string root = dir.str() + "/";
    EXPECT_EQ(FindDataFile(root, "start.png"), root + "START.png");
    EXPECT_EQ(FindDataFile(dir.str(), "Start.PNG"), dir.str() + "/START.png");
    EXPECT_EQ(FindDataFile(root, "Help/GeneralHelp/help3.png"),
              root + "HELP/GeneralHelp/Help3.png");
    // The folder text is kept as passed, double slash included; only the name takes the spelling
    // found on disk.
    EXPECT_EQ(FindDataFile(root + "/DV5/", "BOJE.DAT"), root + "/DV5/boje.dat");
    EXPECT_EQ(FindDataFile(root, "DV5/boje.dat"), root + "DV5/boje.dat");
    // Nothing matches: the plainly joined path.
    EXPECT_EQ(FindDataFile(root, "Help/GeneralHelp/help9.png"),
              root + "Help/GeneralHelp/help9.png");
    EXPECT_EQ(FindDataFile(dir.file("nowhere"), "a.png"), dir.file("nowhere") + "/a.png");
}

TEST(DataFile, ExactSpellingWinsOverOtherCapitals)
{
    // The two names are separate files only on a case-sensitive file system.
    TempFolder dir;
    Touch(dir.file("eq0.png"));
    Touch(dir.file("EQ0.png"));
    EXPECT_EQ(FindDataFile(dir.str(), "EQ0.png"), dir.file("EQ0.png"));
    EXPECT_EQ(FindDataFile(dir.str(), "eq0.png"), dir.file("eq0.png"));
}

TEST(SmoothFollower, FollowersSettleOnTheirTarget)
{
    SmoothFollower standard = SmoothFollower::standard();
    standard.reset(0.0, 0);
    EXPECT_DOUBLE_EQ(standard.output(), 0.0);
    for (int frame = 1; frame <= 200; ++frame)
        standard.advance(1.0, frame * 16);
    EXPECT_NEAR(standard.output(), 1.0, 1e-3);

    SmoothFollower poles;
    // Both times use the mean pole size, (10 + 20) / 2 = 15. A fifth of the rise time is about
    // 0.029 s, while one Euler step with a pole at -20 diverges above 0.1 s.
    poles.configure(-10.0, -20.0, 2.0, 0);
    EXPECT_DOUBLE_EQ(poles.x1(), 2.0);
    EXPECT_DOUBLE_EQ(poles.x2(), 0.0);
    EXPECT_NEAR(poles.riseTime(), 2.2 / 15.0, 1e-6);
    EXPECT_NEAR(poles.settlingTime(), 4.6 / 15.0, 1e-6);
    // One slow frame (1 s, far beyond a fifth of the rise time) is sub-stepped and stays stable.
    poles.step(180.0, 1.0);
    EXPECT_NEAR(poles.output(), 180.0, 1.0);

    // The wobble spring overshoots its target before it settles.
    SmoothFollower wobble = SmoothFollower::wobble();
    wobble.reset(0.0, 0);
    double peak = 0.0;
    for (int frame = 1; frame <= 300; ++frame)
        peak = std::max(peak, wobble.advance(30.0, frame * 10));
    EXPECT_GT(peak, 33.0);
    EXPECT_NEAR(wobble.output(), 30.0, 0.5);
}

TEST(SmoothFollower, OneEulerStepFromRest)
{
    SmoothFollower f;
    // The gain is the product of the poles, 10 * 12 = 120, so the first step gives x2 = 0.01 * 120
    // = 1.2. x1 advances by the old x2, which is 0, and so moves only on the second step, to
    // 0.012.
    f.configure(-10.0, -12.0, 0.0, 0);
    // A short frame is one step: the state moves, the output is the state before it.
    EXPECT_DOUBLE_EQ(f.step(1.0, 0.01), 0.0);
    EXPECT_DOUBLE_EQ(f.x1(), 0.0);
    EXPECT_NEAR(f.x2(), 0.01 * 120.0, 1e-9);
    f.step(1.0, 0.01);
    EXPECT_NEAR(f.output(), 0.0, 1e-12);
    EXPECT_NEAR(f.x1(), 0.01 * 1.2, 1e-9);
}
