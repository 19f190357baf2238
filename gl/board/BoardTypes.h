#pragma once

#include "CommandIds.h"
#include "GameTypes.h"

// Values of BoardLogic::interactionState.
enum InteractionState : int {
    DragRefused = 0,
    Idle = 1,
    LineDrag = 2,
    BoardDrag = 3,
    PathDrag = 5,
    YinYangSpin = 6,
};

// The automatic hint posts this command.
inline constexpr int HintCommandId = cmd::ShowHint;
// The menu's exit: the board posts it when its textures cannot be built.
inline constexpr int ExitGameCommandId = cmd::ExitGame;

struct PixelPoint {
    int x = 0;
    int y = 0;
    bool operator==(const PixelPoint&) const = default;
};

// Where the tile of display position (pa, pc) is drawn: at that position moved by
// (xoff, yoff) drawing units.
struct CellPlacement {
    double xoff = 0.0;
    double yoff = 0.0;
    int pa = 0;
    int pc = 0;
};

// How far the pointer has dragged, in whole cells, and how the goal layer follows it.
struct DragShifts {
    int colShift = 0;
    int rowShift = 0;
    double goalOffsetX = 0.0;
    double goalOffsetY = 0.0;
    // The goal layer travels with the pointer along x (y): the yin-yang's own row (column)
    // or the yin-yang itself is dragged.
    bool goalTravelsX = false;
    bool goalTravelsY = false;
    bool ownLine = false;
    // Whether the goal and hidden passes read their positions back by the shifts.
    bool UnshiftPositions() const { return !ownLine && (!goalTravelsX || !goalTravelsY); }
};

// Colour of a tile code: entry code mod the table size; white for an empty table.
inline Colour ColourOfCode(const ColourTable& table, int code)
{
    if (table.empty())
        return Colour{255, 255, 255, 255};
    return table[static_cast<std::size_t>(WrapIndex(code, static_cast<int>(table.size())))];
}
