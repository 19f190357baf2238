#include "PanelPlacement.h"
#include "GameScreenState.h"
#include "LayoutFile.h"

#include <gtest/gtest.h>

#include <string>

namespace {

LayoutMap Layout(const std::string& text)
{
    LayoutMap map;
    std::string::size_type start = 0;
    while (start < text.size()) {
        const auto end = text.find('\n', start);
        ReadLayoutLine(text.substr(start, end - start), true, map);
        start = end == std::string::npos ? text.size() : end + 1;
    }
    return map;
}

// A cut-down game screen: top, left, height, width per line.
const char* const kScreen = "background: 0 0 700 1000\n"
                            "menu: 336 612 178 364\n"
                            "bonus: 300 600 176 364\n"
                            "bonus_basic: 40 230 24 120\n"
                            "bonus_total: 138 230 28 120\n"
                            "stat: 336 612 340 364\n"
                            "stat_reset: 272 92 44 180\n"
                            "stat_win_no: 104 230 26 110\n"
                            "setup: 330 600 340 364\n"
                            "setup-sound: 84 296 40 40\n";

TEST(PanelPlacement, RelativeKeysAreMovedByTheirPanelsCorner)
{
    LayoutMap map = Layout(kScreen);
    const PanelPlacement p = PanelPlacement::FromLayout(map);
    EXPECT_EQ(p.statReset, (LayoutRect{612 + 92, 336 + 272, 180, 44}));
    EXPECT_EQ(p.statWinNo, (LayoutRect{612 + 230, 336 + 104, 110, 26}));
    EXPECT_EQ(p.setupSound, (LayoutRect{600 + 296, 330 + 84, 40, 40}));
    // The bonus card moves onto the menu, its fields stay where "bonus:" put them.
    EXPECT_EQ(p.bonus, p.menu);
    EXPECT_EQ(p.bonusBasic, (LayoutRect{600 + 230, 300 + 40, 120, 24}));
    EXPECT_EQ(p.bonusTotal, (LayoutRect{600 + 230, 300 + 138, 120, 28}));
    // Keys the file lacks are empty, relative or not.
    EXPECT_EQ(p.statGameName, (LayoutRect{612, 336, 0, 0}));
    EXPECT_EQ(p.frame, LayoutRect{});
}

TEST(PanelPlacement, MenuEntriesAreQuartersWithTheirPictureStrips)
{
    LayoutMap map = Layout(kScreen);
    const PanelPlacement p = PanelPlacement::FromLayout(map);
    // 178 / 4 = 44: the two spare pixels at the bottom belong to no entry.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(p.menuEntries[static_cast<std::size_t>(i)],
                  (LayoutRect{612, 336 + 44 * i, 364, 44}))
            << i;
    EXPECT_EQ(MenuStrip(0), (std::pair<float, float>{0.75f, 1.0f}));
    EXPECT_EQ(MenuStrip(1), (std::pair<float, float>{0.5f, 0.75f}));
    EXPECT_EQ(MenuStrip(3), (std::pair<float, float>{0.0f, 0.25f}));
}

TEST(PanelPlacement, HelpButtonsAreTheOuterFifthsOfTheStatisticsCard)
{
    LayoutMap map = Layout("stat: 10 20 300 364\n");
    const PanelPlacement p = PanelPlacement::FromLayout(map);
    // 364 / 5 = 72 (integer division).
    EXPECT_EQ(p.helpPrevious, (LayoutRect{20, 10, 72, 300}));
    EXPECT_EQ(p.helpNext, (LayoutRect{20 + 4 * 72, 10, 72, 300}));
}

// A damaged layout may hold numbers at the ends of the int range: the sums stop there
// (an overflow here is undefined behaviour, caught by the sanitizer build).
TEST(PanelPlacement, SumsOfHugeLayoutNumbersStopAtTheEndsOfTheRange)
{
    LayoutMap map = Layout("menu: 2147483647 0 2147483647 10\n"
                           "stat: -2147483648 2147483647 10 2147483647\n"
                           "stat_reset: -5 5 1 1\n");
    const PanelPlacement p = PanelPlacement::FromLayout(map);
    EXPECT_EQ(p.statReset, (LayoutRect{2147483647, -2147483648, 1, 1}));
    EXPECT_EQ(p.menuEntries[3].y, 2147483647);
    EXPECT_EQ(p.helpNext.x, 2147483647);
}

TEST(PanelPlacement, WithoutAMenuTheEntriesAndTheBonusCardAreEmpty)
{
    LayoutMap map = Layout("bonus: 300 600 176 364\n");
    const PanelPlacement p = PanelPlacement::FromLayout(map);
    for (const LayoutRect& entry : p.menuEntries)
        EXPECT_EQ(entry, LayoutRect{});
    EXPECT_EQ(p.bonus, LayoutRect{});
}

TEST(PanelPlacement, ABackgroundWithoutAreaTakesThePicturesSize)
{
    struct Case {
        const char* line;
        LayoutRect expected; // after fitting to a 1280 x 1000 full screen
    } cases[] = {
        {"", {0, 0, 1280, 1000}},
        {"background: 0 0 0 1000\nframe: 100 50 400 400\n", {0, 0, 1280, 1000}},
        {"background: 0 0 700 0\n", {0, 0, 1280, 1000}},
    };
    for (const Case& c : cases) {
        LayoutMap map = Layout(c.line);
        ResolveBackground(map, 1000, 800);
        EXPECT_EQ(map["background:"], (LayoutRect{0, 0, 1000, 800})) << c.line;
        FitLayoutToScreen(map, true, 1280, 1000);
        EXPECT_EQ(map["background:"], c.expected) << c.line;
    }
    // The frame grows with the picture's size, by the one factor that fits: 1.25.
    LayoutMap map = Layout(cases[1].line);
    ResolveBackground(map, 1000, 800);
    FitLayoutToScreen(map, true, 1280, 1000);
    EXPECT_EQ(map["frame:"], (LayoutRect{62, 125, 500, 500}));
}

TEST(PanelPlacement, AProperBackgroundIsKept)
{
    LayoutMap map = Layout("background: 0 0 600 800\n");
    ResolveBackground(map, 1000, 700);
    EXPECT_EQ(map["background:"], (LayoutRect{0, 0, 800, 600}));
}

} // namespace

// The game choices mark the game the window opens on, not always the first choice.
TEST(GameChoice, ChoiceOfTheGameOnTheBoard)
{
    EXPECT_EQ(GameScreenState::ChoiceOf(3, TypeBasic), cmd::InitialGameChoice);
    EXPECT_EQ(GameScreenState::ChoiceOf(5, TypeBasic), cmd::SingleGame(1, cmd::SlotBasic));
    EXPECT_EQ(GameScreenState::ChoiceOf(7, TypeZen), cmd::SingleGame(2, cmd::SlotZen));
    EXPECT_EQ(GameScreenState::ChoiceOf(5, TypeHidden), cmd::SingleGame(1, cmd::SlotHidden));
    EXPECT_EQ(GameScreenState::ChoiceOf(3, TypeFixed), cmd::SingleGame(0, cmd::SlotFixed));
    // The sizes the data has no pictures for keep the first choice.
    EXPECT_EQ(GameScreenState::ChoiceOf(11, TypeBasic), cmd::InitialGameChoice);
}
