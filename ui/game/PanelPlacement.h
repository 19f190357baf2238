#pragma once

#include "LayoutMap.h"
#include "LayoutRect.h"

#include <array>
#include <utility>
#include <vector>

// Where the panels of the game screen go, computed from the main layout. Rectangles are
// in back-canvas pixels (panel corners already added to the relative keys), except the
// two parts of the hint card, which its drawing places relative to the card.
struct PanelPlacement {
    LayoutRect background;
    LayoutRect frame;
    LayoutRect hintWin;
    LayoutRect hintWinMatrix;  // relative to hintWin
    LayoutRect hintWinMonitor; // relative to hintWin
    LayoutRect menu;
    std::array<LayoutRect, 4> menuEntries;
    LayoutRect stat;
    LayoutRect statReset;
    LayoutRect statGameName;
    LayoutRect statAverageWin;
    LayoutRect statBestWin;
    LayoutRect statWinNo;
    LayoutRect statLossNo;
    // The bonus card takes the menu's place; its fields keep the "bonus:" corner.
    LayoutRect bonus;
    LayoutRect bonusBasic;
    LayoutRect bonusTime;
    LayoutRect bonusMoves;
    LayoutRect bonusTotal;
    LayoutRect helpPrevious;
    LayoutRect helpNext;
    LayoutRect setup;
    LayoutRect setupSound;
    LayoutRect setupMusic;
    LayoutRect setupFullScreen;
    LayoutRect setupAutoHint;
    LayoutRect setupScale;
    LayoutRect setupHintStyle;

    // Missing keys give the empty rectangle (and are added to the map).
    static PanelPlacement FromLayout(LayoutMap& layout);
};

// A rectangle given relative to a panel, moved by the panel's top-left corner.
LayoutRect Offset(const LayoutRect& relative, const LayoutRect& panel);

// Entry i (0 = top) of the pop-up menu: a quarter of the menu's height.
LayoutRect MenuEntryRect(const LayoutRect& menu, int i);

// The strip of the menu picture entry i shows, as (lower, upper) texture heights: entry 0
// shows the top quarter.
std::pair<float, float> MenuStrip(int i);

// A layout whose "background:" has no area would give a window of no size and, in full
// screen, a division by zero: such a background takes the size of the background picture.
void ResolveBackground(LayoutMap& layout, int pictureWidth, int pictureHeight);

// The game choice buttons of the matrix menu, in the order they are built: (command id,
// layout key).
const std::vector<std::pair<int, const char*>>& GameChoiceKeys();
