#pragma once

#include <climits>
#include <compare>
#include <cstdint>
#include <map>
#include <vector>

// Tile codes: 0 is the yin-yang, 1..N+1 name the paths.
// The largest counters of a game that its panels show in full: play stops counting there
// (as the statistics do at their largest value) and a saved game beyond them is refused.
inline constexpr int kMostMoves = 999999;
inline constexpr int kMostSeconds = 99 * 3600 + 59 * 60 + 59; // 99:59:59

// Game type codes.
enum GameTypeCode : int { TypeBasic = 0, TypeFixed = 3, TypeHidden = 4, TypeZen = 5 };

// Which group of GL panels is shown and takes input (one bit at a time).
enum ScreenMode : int {
    ModeGame = 1,
    ModeBonus = 4,
    ModeStatistics = 8,
    ModeSetup = 16,
    ModeHelp = 32,
    ModeMatrixMenu = 64,
    ModeHint = 128,
};

// Slots of the application's sounds, in the order they are owned.
enum SoundSlot : int {
    SoundMove = 0,
    SoundPress = 1,
    SoundMenuClick = 2,
    SoundMenuHover = 3,
    SoundButtonClick = 4,
    SoundButtonHover = 5,
    SoundWin = 6,
    SoundPath = 7,
    SoundHintStart = 8,
    SoundHintDone = 9,
    SoundHintAbort = 10,
    SoundMusic = 11,
    SoundSlotCount = 12,
};

// A board position (row, column). Ordered by row, then column.
struct Cell {
    int row = 0;
    int col = 0;
    auto operator<=>(const Cell&) const = default;
};

struct Colour {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;
    bool operator==(const Colour&) const = default;
};

// Entry 0 is the colour under the tiles; tile code c uses entry c mod size.
using ColourTable = std::vector<Colour>;

// Truncates toward zero into the int range (absurd stored totals must not overflow); NaN
// gives 0.
inline int TruncToInt(double v)
{
    if (!(v == v))
        return 0;
    if (v >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (v <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(v);
}

// Modulo that is never negative, for torus indices.
inline int WrapIndex(int i, int n)
{
    if (n <= 0)
        return 0;
    const int m = i % n;
    return m < 0 ? m + n : m;
}

// Milliseconds since the program started.
using Clock = std::int64_t;

struct AutoHintTimer {
    double delay = 0.0; // seconds
    Clock start = 0;
    bool fired = true;
};
