/*
 * Works out how large the window and its layout appear and converts logical pixels to device
 * pixels. WindowScale takes the player's choice, or the suggestion of DefaultChoice, and caps it
 * to the work area; ChoicesThatFit builds a list that StepChoice and CycleChoice can move through.
 * ScaleLayout and the viewport functions share the edge rounding of ScaleRect. No state is kept
 * between calls.
 */
#include "ScreenScale.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace screen_scale {
namespace {

// Layout files come from outside: keep any product inside an int.
int RoundClamped(double value)
{
    const double r = std::round(value);
    // Written as a negated test so that NaN, which fails every comparison, leaves here too instead
    // of reaching the cast.
    if (!(r >= std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    if (r > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    return static_cast<int>(r);
}

bool Fits(int designWidth, int designHeight, int workWidth, int workHeight, double scale)
{
    // A hair of tolerance: 1.5 x 700 is exactly 1050 and must fit 1050.
    return designWidth * scale <= workWidth + 1e-9 && designHeight * scale <= workHeight + 1e-9;
}

} // namespace

double DefaultChoice(int designWidth, int designHeight, int workWidth, int workHeight,
                     double deviceScale)
{
    // With more than one device pixel per logical pixel the suggestion stays at 1.
    if (designWidth <= 0 || designHeight <= 0 || deviceScale > 1.0)
        return 1.0;
    // The largest choice the work area holds.
    double best = 1.0;
    // Since best starts at 1, a design too large for the work area also gets 1, and WindowScale
    // shrinks it afterwards.
    for (const double choice : Choices)
        if (Fits(designWidth, designHeight, workWidth, workHeight, choice))
            best = std::max(best, choice);
    return best;
}

double WindowScale(int designWidth, int designHeight, int workWidth, int workHeight,
                   double deviceScale, double chosen)
{
    if (designWidth <= 0 || designHeight <= 0 || workWidth <= 0 || workHeight <= 0)
        return 1.0;
    const double scale =
        chosen > 0.0 ? chosen
                     : DefaultChoice(designWidth, designHeight, workWidth, workHeight, deviceScale);
    // The cap can go below 1 and overrules a choice: a 1000 x 800 design in an 800 x 600 work area
    // gets min(0.8, 0.75) = 0.75 even if 1.5 was chosen.
    const double fit = std::min(static_cast<double>(workWidth) / designWidth,
                                static_cast<double>(workHeight) / designHeight);
    return std::min(scale, fit);
}

std::vector<double> ChoicesThatFit(int designWidth, int designHeight, int workWidth, int workHeight)
{
    std::vector<double> fitting;
    // A choice of 1 is listed even where it does not fit, as WindowScale can still shrink the
    // window.
    for (const double choice : Choices)
        if (choice == 1.0 || Fits(designWidth, designHeight, workWidth, workHeight, choice))
            fitting.push_back(choice);
    return fitting;
}

double StepChoice(double current, int step, const std::vector<double>& choices)
{
    // While next equals current no candidate has been found; after that the nearest one wins,
    // whatever the order of the list. From 1.5 among 1, 1.5, 2 and 3, a step up gives 2 and a step
    // down gives 1. With nothing on that side current comes back, which tells the caller that
    // nothing changed.
    double next = current;
    for (const double choice : choices) {
        if (step > 0 && choice > current + 1e-9 && (next == current || choice < next))
            next = choice;
        if (step < 0 && choice < current - 1e-9 && (next == current || choice > next))
            next = choice;
    }
    return next;
}

double CycleChoice(double current, const std::vector<double>& choices)
{
    if (choices.empty())
        return current;
    const double up = StepChoice(current, 1, choices);
    // An unchanged value means no larger choice exists, so the cycle wraps to the smallest.
    return up != current ? up : *std::min_element(choices.begin(), choices.end());
}

std::string ChoiceText(double choice)
{
    // Halves at most: one decimal, none for a whole number.
    const long tenths = std::lround(choice * 10.0);
    // 1.5 makes 15 tenths and reads "1.5"; 2.0 makes 20 and reads "2".
    std::string text = std::to_string(tenths / 10);
    if (tenths % 10 != 0)
        text += "." + std::to_string(std::labs(tenths % 10));
    return text;
}

LayoutRect ShrinkToFit(int width, int height, int roomWidth, int roomHeight)
{
    if (width <= 0 || height <= 0 || roomWidth <= 0 || roomHeight <= 0)
        return LayoutRect{0, 0, std::max(0, width), std::max(0, height)};
    // The 1.0 prevents enlarging: 400 x 300 in a 200 x 200 room is halved to 200 x 150, but keeps
    // its size in a larger room.
    const double scale = std::min(
        {1.0, static_cast<double>(roomWidth) / width, static_cast<double>(roomHeight) / height});
    // Rounded down: the picture must fit the room, not overhang it by a pixel.
    return LayoutRect{0, 0, std::max(1, static_cast<int>(width * scale)),
                      std::max(1, static_cast<int>(height * scale))};
}

LayoutRect ScaleRect(const LayoutRect& rect, double scale)
{
    // Edges are scaled and the size is taken between them, so rectangles that touch still touch.
    // At 1.5, x 1 with width 1 becomes x 2 with width 1, and its neighbour from x 2 starts at 3;
    // rounding the width alone would give 2 and an overlap.
    const double right = static_cast<double>(rect.x) + rect.width;
    const double bottom = static_cast<double>(rect.y) + rect.height;
    const int x = RoundClamped(rect.x * scale);
    const int y = RoundClamped(rect.y * scale);
    return LayoutRect{x, y, RoundClamped(right * scale - x), RoundClamped(bottom * scale - y)};
}

void ScaleLayout(LayoutMap& map, double scale)
{
    if (scale == 1.0)
        return;
    for (auto& [key, rect] : map)
        rect = ScaleRect(rect, scale);
}

int ToDevice(int logical, double deviceScale)
{
    return RoundClamped(logical * deviceScale);
}

LayoutRect DeviceViewport(const LayoutRect& rect, int logicalHeight, double deviceScale)
{
    // OpenGL viewports count y from the bottom. In a canvas 100 high, y 10 with height 20 becomes
    // 100 - 20 - 10 + 1 = 71, before the device scale is applied.
    const LayoutRect flipped{rect.x, logicalHeight - rect.height - rect.y + 1, rect.width,
                             rect.height};
    return ScaleRect(flipped, deviceScale);
}

LayoutRect SubViewport(const LayoutRect& viewport, const LayoutRect& rect, double deviceScale)
{
    const LayoutRect inside = DeviceViewport(rect, 0, deviceScale);
    // Flipped against a zero height, the rectangle hangs below the viewport's top edge.
    return LayoutRect{viewport.x + inside.x, viewport.y + viewport.height + inside.y, inside.width,
                      inside.height};
}

BoardCell CellAt(int x, int y, int clientWidth, int clientHeight, int n)
{
    // Without cells the clamps below would have an upper bound under their lower one.
    if (n <= 0)
        return {};
    // At least 1, or a client area with fewer pixels than cells would divide by zero. The
    // remainder falls to the last cell: 100 pixels over 7 cells make 14 each, and x 99 gives 7,
    // clamped to 6.
    const int cellWidth = std::max(1, clientWidth / n);
    const int cellHeight = std::max(1, clientHeight / n);
    return BoardCell{std::clamp(y / cellHeight, 0, n - 1), std::clamp(x / cellWidth, 0, n - 1)};
}

} // namespace screen_scale
