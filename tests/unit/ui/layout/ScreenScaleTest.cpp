#include "ScreenScale.h"
#include "LayoutFile.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

using namespace screen_scale;

namespace {

constexpr int DesignWidth = 1000;
constexpr int DesignHeight = 700;
// The board canvas of every size's layout, in design pixels.
constexpr LayoutRect Frame{88, 100, 440, 440};

struct MappingCase {
    const char* name;
    int workWidth; // logical pixels
    int workHeight;
    double deviceScale;
    double chosen;
    double windowScale;
    LayoutRect viewport; // device pixels, y upwards
    int mouseX;          // device pixels from the window's top-left corner
    int mouseY;
    BoardCell cell;
};

} // namespace

// From the layout to the screen and back: the window scale a screen gives, the board's
// viewport in the back buffer, and the cell a pointer on the screen lands on (the window
// system hands the game the pointer in logical pixels: device pixels over its scale).
TEST(ScreenMapping, LayoutToDevicePixelsAndBack)
{
    const MappingCase cases[] = {
        {"plain screen", 1280, 994, 1.0, 0.0, 1.0, {88, 161, 440, 440}, 300, 150, {0, 2}},
        {"player's 1.5", 1600, 1100, 1.0, 1.5, 1.5, {132, 241, 660, 660}, 791, 809, {4, 4}},
        {"desktop scale 2", 1280, 994, 2.0, 0.0, 1.0, {176, 322, 880, 880}, 714, 380, {1, 3}},
        {"desktop scale 1.5", 1280, 994, 1.5, 0.0, 1.0, {132, 242, 660, 660}, 462, 216, {0, 2}},
        {"large screen", 3840, 2130, 1.0, 0.0, 2.0, {176, 321, 880, 880}, 1055, 200, {0, 4}},
        {"1024 x 600", 1024, 570, 1.0, 0.0, 570.0 / 700, {72, 131, 358, 359}, 251, 260, {2, 2}},
        {"1024 x 600, 2 asked",
         1024,
         570,
         1.0,
         2.0,
         570.0 / 700,
         {72, 131, 358, 359},
         251,
         260,
         {2, 2}},
    };
    for (const MappingCase& c : cases) {
        SCOPED_TRACE(c.name);
        const double scale = WindowScale(DesignWidth, DesignHeight, c.workWidth, c.workHeight,
                                         c.deviceScale, c.chosen);
        EXPECT_NEAR(scale, c.windowScale, 1e-9);
        const LayoutRect frame = ScaleRect(Frame, scale);
        const LayoutRect window = ScaleRect(LayoutRect{0, 0, DesignWidth, DesignHeight}, scale);
        EXPECT_LE(window.width, c.workWidth);
        EXPECT_LE(window.height, c.workHeight);
        EXPECT_EQ(DeviceViewport(frame, window.height, c.deviceScale), c.viewport);
        const int x = static_cast<int>(c.mouseX / c.deviceScale) - frame.x;
        const int y = static_cast<int>(c.mouseY / c.deviceScale) - frame.y;
        EXPECT_EQ(CellAt(x, y, frame.width, frame.height, 5), c.cell);
    }
}

TEST(ScreenMapping, DefaultScaleIsTheLargestChoiceThatFits)
{
    // Exactly twice the design is large enough for 2; a pixel less takes 1.5.
    EXPECT_EQ(WindowScale(1000, 700, 2000, 1400, 1.0, 0.0), 2.0);
    EXPECT_EQ(WindowScale(1000, 700, 1999, 1400, 1.0, 0.0), 1.5);
    EXPECT_EQ(WindowScale(1000, 700, 2000, 1399, 1.0, 0.0), 1.5);
    // 1920 x 1080 less a caption holds 1.5 (1500 x 1050); 1280 x 1024 only 1.
    EXPECT_EQ(WindowScale(1000, 700, 1920, 1050, 1.0, 0.0), 1.5);
    EXPECT_EQ(WindowScale(1000, 700, 1920, 1049, 1.0, 0.0), 1.0);
    EXPECT_EQ(WindowScale(1000, 700, 1280, 994, 1.0, 0.0), 1.0);
    // A desktop that scales by itself already makes the game large.
    EXPECT_EQ(WindowScale(1000, 700, 2560, 1440, 2.0, 0.0), 1.0);
    // The player's choice wins over the default, both ways.
    EXPECT_EQ(WindowScale(1000, 700, 3840, 2130, 1.0, 1.0), 1.0);
    EXPECT_EQ(WindowScale(1000, 700, 1600, 1100, 1.0, 1.5), 1.5);
    // Nothing to measure: the design as it is.
    EXPECT_EQ(WindowScale(0, 700, 1280, 994, 1.0, 2.0), 1.0);
    EXPECT_EQ(WindowScale(1000, 700, 0, 0, 1.0, 0.0), 1.0);
}

TEST(ScreenMapping, ChoicesStepWithinWhatTheScreenHolds)
{
    EXPECT_EQ(ChoicesThatFit(1000, 700, 2000, 1400), (std::vector<double>{1.0, 1.5, 2.0}));
    EXPECT_EQ(ChoicesThatFit(1000, 700, 1920, 1050), (std::vector<double>{1.0, 1.5}));
    // Too small even for 1: the window shrinks, and 1 stays the only choice.
    EXPECT_EQ(ChoicesThatFit(1000, 700, 1024, 570), (std::vector<double>{1.0}));

    const std::vector<double> all{1.0, 1.5, 2.0};
    EXPECT_EQ(StepChoice(1.0, 1, all), 1.5);
    EXPECT_EQ(StepChoice(1.5, 1, all), 2.0);
    EXPECT_EQ(StepChoice(2.0, 1, all), 2.0);
    EXPECT_EQ(StepChoice(2.0, -1, all), 1.5);
    EXPECT_EQ(StepChoice(1.0, -1, all), 1.0);
    // A choice kept from a larger screen steps down to what this one holds.
    EXPECT_EQ(StepChoice(2.0, -1, {1.0}), 1.0);
    EXPECT_EQ(StepChoice(2.0, 1, {1.0, 1.5}), 2.0);
}

TEST(ScreenMapping, TheSetupBoxCyclesThroughWhatTheScreenHolds)
{
    // (current, choices that fit, after a click)
    const struct {
        double current;
        std::vector<double> choices;
        double next;
    } cases[] = {
        {1.0, {1.0, 1.5, 2.0}, 1.5},
        {1.5, {1.0, 1.5, 2.0}, 2.0},
        {2.0, {1.0, 1.5, 2.0}, 1.0},
        {1.5, {1.0, 1.5}, 1.0},
        {1.0, {1.0}, 1.0},
        // A choice kept from a larger screen comes back to what this one holds.
        {2.0, {1.0, 1.5}, 1.0},
        {1.0, {}, 1.0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CycleChoice(c.current, c.choices), c.next) << c.current;
    EXPECT_EQ(ChoiceText(1.0), "1");
    EXPECT_EQ(ChoiceText(1.5), "1.5");
    EXPECT_EQ(ChoiceText(2.0), "2");
}

TEST(ScreenMapping, ScaledPanelsThatTouchStillTouch)
{
    // At 1.5 the shared edge lands on a half pixel: both sides round it the same way.
    const LayoutRect left = ScaleRect(LayoutRect{0, 0, 3, 3}, 1.5);
    const LayoutRect right = ScaleRect(LayoutRect{3, 0, 3, 3}, 1.5);
    EXPECT_EQ(left.x + left.width, right.x);
    EXPECT_EQ(ScaleRect(LayoutRect{-3, 5, 3, 2}, 1.5), (LayoutRect{-5, 8, 5, 3}));
    // Sizes from a layout file stay inside an int, however large.
    const LayoutRect huge = ScaleRect(LayoutRect{INT_MAX - 1, INT_MIN, INT_MAX, 10}, 2.0);
    EXPECT_EQ(huge.x, INT_MAX);
    EXPECT_EQ(huge.y, INT_MIN);
    EXPECT_EQ(huge.width, INT_MAX);
}

TEST(ScreenMapping, FieldsInsideAPanelScaleWithTheDevice)
{
    // At scale 1, exactly where the panels have always put a field (one pixel above the
    // exact flip); at 2, the same place in twice the pixels.
    const LayoutRect panel{100, 200, 300, 150};
    const LayoutRect field{10, 20, 50, 30};
    EXPECT_EQ(SubViewport(panel, field, 1.0), (LayoutRect{110, 301, 50, 30}));
    const LayoutRect panel2{200, 400, 600, 300};
    EXPECT_EQ(SubViewport(panel2, field, 2.0), (LayoutRect{220, 602, 100, 60}));
}

TEST(FitLayout, AWindowTakesItsScaleUniformlyAndCentred)
{
    LayoutMap map;
    ReadLayoutLine("background: 0 0 700 1000", true, map);
    ReadLayoutLine("frame: 100 88 440 440", true, map);
    ReadLayoutLine("hint: 588 280 56 56", true, map);
    // A 1024 x 600 screen less a caption: shrunk until the height fits, no stretching.
    LayoutMap small = map;
    FitLayoutToScreen(small, false, 1024, 570, 570.0 / 700);
    EXPECT_EQ(small["background:"], (LayoutRect{105, 0, 814, 570}));
    EXPECT_EQ(small["frame:"], (LayoutRect{72, 81, 358, 359}));
    EXPECT_EQ(small["hint:"], (LayoutRect{228, 479, 46, 45}));

    LayoutMap large = map;
    FitLayoutToScreen(large, false, 3840, 2130, 2.0);
    EXPECT_EQ(large["background:"], (LayoutRect{920, 365, 2000, 1400}));
    EXPECT_EQ(large["frame:"], (LayoutRect{176, 200, 880, 880}));

    // Full screen stretches to the work area whatever the window's scale.
    LayoutMap full = map;
    FitLayoutToScreen(full, true, 1024, 738, 2.0);
    EXPECT_EQ(full["background:"], (LayoutRect{0, 0, 1024, 738}));
}

TEST(ScreenMapping, APictureShrinksWholeIntoASmallRoom)
{
    struct Case {
        int roomWidth;
        int roomHeight;
        LayoutRect size;
    };
    const Case cases[] = {
        {1280, 994, {0, 0, 480, 640}}, // room enough: never enlarged
        {1024, 500, {0, 0, 375, 500}}, // a low screen: the height decides
        {240, 2000, {0, 0, 240, 320}}, // a narrow one: the width
        {1024, 0, {0, 0, 480, 640}},   // no room known: as it is
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShrinkToFit(480, 640, c.roomWidth, c.roomHeight), c.size)
            << c.roomWidth << " x " << c.roomHeight;
}
