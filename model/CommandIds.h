#pragma once

// Numbers of the commands the application handles. Every layer names them from here.
namespace cmd {

// Menu-style commands, also issued internally by building a command event with the id.
enum MenuCommand : int {
    SaveGame = 2000,
    LoadGame = 2001,
    RestartGame = 2002,
    ToggleTileAnimation = 2003,
    Undo = 2004,
    Redo = 2005,
    CloseMainWindow = 2006,
    Size3 = 2008,
    Size5 = 2009,
    Size7 = 2010,
    Size11 = 2011,
    Size13 = 2012,
    HelpContents = 2014,
    About = 2017,
    Ignored1 = 2018,
    Ignored2 = 2019,
    TypeBasic = 2021,
    TypeFixed = 2022,
    TypeHidden = 2023,
    TypeZen = 2024,
    MenuFirst = 2000,
    MenuLast = 2024,
};

// Commands posted by the GL buttons (and the automatic hint) as GlCommandEvents.
enum GlCommand : int {
    GlFirst = 10112,
    // Same-level tournaments over size 3, 5, 7, 11.
    LevelTour3 = 10112,
    LevelTour5 = 10113,
    LevelTour7 = 10114,
    LevelTour11 = 10115,
    // Same-difficulty tournaments over HIDDEN, FIXED, BASIC, ZEN.
    DifficultyTourHidden = 10117,
    DifficultyTourFixed = 10118,
    DifficultyTourBasic = 10119,
    DifficultyTourZen = 10120,
    // Single games: four per size (HIDDEN, FIXED, BASIC, ZEN) for sizes 3, 5, 7, 11.
    SingleGameFirst = 10122,
    SingleGameLast = 10137,
    Nothing = 10142,
    HintRedo = 10143,
    HintUndo = 10144,
    ShowHint = 10145,
    OpenSetup = 10146,
    OpenStatistics = 10147,
    OpenHelp = 10148,
    ExitGame = 10149,
    ResetStatistics = 10150,
    HelpPrevious = 10151,
    HelpExit = 10152,
    HelpNext = 10153,
    ToggleSounds = 10154,
    ToggleMusic = 10155,
    ToggleFullScreen = 10156,
    ToggleAutoHint = 10157,
    // The game window's scale, one choice up, from the largest back to the smallest.
    CycleWindowScale = 10158,
    ToggleHintStyle = 10159,
    GlLast = 10159,
};

// The single games come four per size, sizes 3, 5, 7, 11 in this order (SizeSlot), and
// in each the types in this order:
enum TypeSlot : int { SlotHidden = 0, SlotFixed = 1, SlotBasic = 2, SlotZen = 3 };

constexpr int SingleGame(int sizeSlot, TypeSlot type)
{
    return SingleGameFirst + 4 * sizeSlot + type;
}

// The game choice selected before the player picks one: 3 x 3, basic game.
inline constexpr int InitialGameChoice = SingleGame(0, SlotBasic);

} // namespace cmd
