/*
 * Turns the rectangles of the main layout into the places of the panels on the game screen.
 * FromLayout copies rectangles out of the map, so ResolveBackground must run before it if a
 * background without area is to reach the placement with the picture's size. Fields of a panel are
 * moved by the panel's corner, while menu entries and help buttons are cut out of their panel's
 * rectangle.
 */
#include "PanelPlacement.h"

#include "CommandIds.h"

#include <algorithm>
#include <limits>

namespace {

// Layout numbers may be anything up to the int range: sums stay there instead of
// overflowing.
int Plus(long long a, long long b)
{
    // The sum is formed in 64 bits and clamped before it is narrowed: 2147483647 + 10 gives
    // 2147483647 instead of wrapping to a negative place.
    return static_cast<int>(std::clamp(a + b,
                                       static_cast<long long>(std::numeric_limits<int>::min()),
                                       static_cast<long long>(std::numeric_limits<int>::max())));
}

} // namespace

LayoutRect Offset(const LayoutRect& relative, const LayoutRect& panel)
{
    // Only the corner moves: a field at (10, 5) in a panel at (200, 100) lands at (210, 105). The
    // empty rectangle of a missing key ends up at the panel's corner, still without area.
    return LayoutRect{Plus(relative.x, panel.x), Plus(relative.y, panel.y), relative.width,
                      relative.height};
}

LayoutRect MenuEntryRect(const LayoutRect& menu, int i)
{
    // The division drops the remainder: a menu 203 high has entries of 50 at offsets 0, 50, 100
    // and 150, and its last 3 rows belong to no entry.
    const int h = menu.height / 4;
    return LayoutRect{menu.x, Plus(menu.y, static_cast<long long>(i) * h), menu.width, h};
}

std::pair<float, float> MenuStrip(int i)
{
    // Texture heights count from the bottom, so entry 0 gives (0.75, 1.0) and entry 3 gives (0.0,
    // 0.25).
    const float lower = 0.75f - 0.25f * static_cast<float>(i);
    return {lower, lower + 0.25f};
}

void ResolveBackground(LayoutMap& layout, int pictureWidth, int pictureHeight)
{
    // This refers into the map, so the size set below stays in the layout. One side of zero or
    // less is enough for both to be replaced; the position is kept.
    LayoutRect& background = layout["background:"];
    if (background.width > 0 && background.height > 0)
        return;
    background.width = pictureWidth;
    background.height = pictureHeight;
}

PanelPlacement PanelPlacement::FromLayout(LayoutMap& layout)
{
    PanelPlacement p;
    p.background = layout["background:"];
    p.frame = layout["frame:"];
    p.hintWin = layout["hint_win:"];
    p.hintWinMatrix = layout["hint_win_matrix:"];
    p.hintWinMonitor = layout["hint_win_monitor:"];

    p.menu = layout["menu:"];
    for (int i = 0; i < 4; ++i)
        p.menuEntries[static_cast<std::size_t>(i)] = MenuEntryRect(p.menu, i);

    p.stat = layout["stat:"];
    p.statReset = Offset(layout["stat_reset:"], p.stat);
    p.statGameName = Offset(layout["stat_game_name:"], p.stat);
    p.statAverageWin = Offset(layout["stat_average_win:"], p.stat);
    p.statBestWin = Offset(layout["stat_best_win:"], p.stat);
    p.statWinNo = Offset(layout["stat_win_no:"], p.stat);
    p.statLossNo = Offset(layout["stat_loss_no:"], p.stat);

    const LayoutRect bonusOrigin = layout["bonus:"];
    p.bonusBasic = Offset(layout["bonus_basic:"], bonusOrigin);
    p.bonusTime = Offset(layout["bonus_time:"], bonusOrigin);
    p.bonusMoves = Offset(layout["bonus_moves:"], bonusOrigin);
    p.bonusTotal = Offset(layout["bonus_total:"], bonusOrigin);
    p.bonus = p.menu;

    // The help buttons take the outer fifths of the statistics card. At a width of 203 a fifth is
    // 40, so the next button starts at 160 and ends 3 pixels short of the card's right edge.
    const int fifth = p.stat.width / 5;
    p.helpPrevious = LayoutRect{p.stat.x, p.stat.y, fifth, p.stat.height};
    p.helpNext = LayoutRect{Plus(p.stat.x, 4LL * fifth), p.stat.y, fifth, p.stat.height};

    p.setup = layout["setup:"];
    // These keys are spelled with hyphens, those of the statistics and bonus fields with
    // underscores. A key that differs from the layout's spelling raises no error and just yields a
    // field without area.
    p.setupSound = Offset(layout["setup-sound:"], p.setup);
    p.setupMusic = Offset(layout["setup-music:"], p.setup);
    p.setupFullScreen = Offset(layout["setup-full-screen:"], p.setup);
    p.setupAutoHint = Offset(layout["setup-autohint:"], p.setup);
    p.setupScale = Offset(layout["setup-scale:"], p.setup);
    p.setupHintStyle = Offset(layout["setup-hintstyle:"], p.setup);
    return p;
}

const std::vector<std::pair<int, const char*>>& GameChoiceKeys()
{
    // Built on the first call and shared by reference afterwards. The first argument of
    // SingleGame, 0 to 2, goes with dv_3, dv_5 and dv_7.
    static const std::vector<std::pair<int, const char*>> keys = {
        {cmd::LevelTour3, "dv3:"},
        {cmd::LevelTour5, "dv5:"},
        {cmd::LevelTour7, "dv7:"},
        {cmd::DifficultyTourHidden, "hiddenpath:"},
        {cmd::DifficultyTourFixed, "fixedyy:"},
        {cmd::DifficultyTourBasic, "basic:"},
        {cmd::DifficultyTourZen, "zen:"},
        {cmd::SingleGame(0, cmd::SlotHidden), "dv_3_h:"},
        {cmd::SingleGame(0, cmd::SlotFixed), "dv_3_y:"},
        {cmd::SingleGame(0, cmd::SlotBasic), "dv_3_b:"},
        {cmd::SingleGame(0, cmd::SlotZen), "dv_3_z:"},
        {cmd::SingleGame(1, cmd::SlotHidden), "dv_5_h:"},
        {cmd::SingleGame(1, cmd::SlotFixed), "dv_5_y:"},
        {cmd::SingleGame(1, cmd::SlotBasic), "dv_5_b:"},
        {cmd::SingleGame(1, cmd::SlotZen), "dv_5_z:"},
        {cmd::SingleGame(2, cmd::SlotHidden), "dv_7_h:"},
        {cmd::SingleGame(2, cmd::SlotFixed), "dv_7_y:"},
        {cmd::SingleGame(2, cmd::SlotBasic), "dv_7_b:"},
        {cmd::SingleGame(2, cmd::SlotZen), "dv_7_z:"},
    };
    return keys;
}
