/*
 * Translates command ids and the undo character into actions on the game, the view, the hint slot,
 * the help pager and the window surface. Each public entry point returns whether it took the
 * input, so a caller can pass on what was refused. Menu ids go through one switch; GL ids pass
 * through OnGlCommand, which wraps DoGlCommand in the steps common to them, and DoGlCommand tries
 * three id ranges before its own switch. The dispatcher keeps no state of its own beyond
 * references to these objects.
 */
#include "CommandDispatcher.h"

#include "CommandIds.h"
#include "CommandSurface.h"
#include "Game.h"
#include "GameView.h"
#include "HelpPager.h"
#include "HintSlot.h"

#include <array>

namespace {

constexpr int kUndoKey = 26; // Ctrl+Z

// Tournament and single-game choices list the game types in this order.
constexpr std::array<int, 4> kDifficultyTypes{TypeHidden, TypeFixed, TypeBasic, TypeZen};
// Indexed by the offset within a group of four single-game ids. These are command ids, like the
// ones OnMenuCommand passes to SetGameType, whereas the table above holds the Type constants.
constexpr std::array<int, 4> kTypeCommands{cmd::TypeHidden, cmd::TypeFixed, cmd::TypeBasic,
                                           cmd::TypeZen};
// Indexed by id minus cmd::LevelTour3, so the ids up to cmd::LevelTour11 may span no more than
// these four entries.
constexpr std::array<unsigned, 4> kTourSizes{3, 5, 7, 11};

} // namespace

bool CommandDispatcher::OnMenuCommand(int id)
{
    switch (id) {
    case cmd::SaveGame:
        game_.SaveGame();
        return true;
    case cmd::LoadGame:
        game_.LoadGame();
        return true;
    case cmd::RestartGame:
        game_.RestartGame();
        return true;
    case cmd::ToggleTileAnimation:
        game_.tileAnimationOff = !game_.tileAnimationOff;
        return true;
    case cmd::Undo:
        game_.Undo();
        return true;
    case cmd::Redo:
        game_.Redo();
        return true;
    case cmd::CloseMainWindow:
        surface_.CloseMainWindow();
        return true;
    case cmd::Size3:
    case cmd::Size5:
    case cmd::Size7:
    case cmd::Size11:
    case cmd::Size13:
        // Takes the command id itself, not a board length; DoGlCommand builds ids of the same kind
        // for StartSingleGame.
        game_.ChangeSize(id);
        return true;
    case cmd::HelpContents:
        surface_.ShowHelpContents();
        return true;
    case cmd::About:
        surface_.ShowAbout();
        return true;
    case cmd::Ignored1:
    case cmd::Ignored2:
        return true;
    case cmd::TypeBasic:
    case cmd::TypeFixed:
    case cmd::TypeHidden:
    case cmd::TypeZen:
        game_.SetGameType(id);
        return true;
    default:
        return false;
    }
}

bool CommandDispatcher::OnGlCommand(int id)
{
    if (id < cmd::GlFirst || id > cmd::GlLast)
        return false;
    // Cleared before the command runs, so a value of won that the command itself sets survives to
    // the refresh.
    if (surface_.HasTopWindow())
        game_.won = false;
    DoGlCommand(id);
    surface_.RefreshTopWindow();
    return true;
}

void CommandDispatcher::DoGlCommand(int id)
{
    if (id >= cmd::LevelTour3 && id <= cmd::LevelTour11) {
        game_.StartSameLevelTournament(kTourSizes[id - cmd::LevelTour3]);
        return;
    }
    if (id >= cmd::DifficultyTourHidden && id <= cmd::DifficultyTourZen) {
        game_.StartSameDifficultyTournament(kDifficultyTypes[id - cmd::DifficultyTourHidden]);
        return;
    }
    if (id >= cmd::SingleGameFirst && id <= cmd::SingleGameLast) {
        const int offset = id - cmd::SingleGameFirst;
        // Four consecutive ids share a size, one per type: offset 6 gives cmd::Size3 + 1 and
        // kTypeCommands[2], which is cmd::TypeBasic.
        game_.StartSingleGame(cmd::Size3 + offset / 4, kTypeCommands[offset % 4]);
        return;
    }
    const bool hasTop = surface_.HasTopWindow();
    switch (id) {
    case cmd::HintRedo:
        // The hint is cleared even when there is nothing to redo.
        hints_.clearHint();
        if (!game_.redoStack.empty())
            game_.Redo();
        break;
    case cmd::HintUndo:
        hints_.clearHint();
        if (!game_.undoStack.empty())
            game_.Undo();
        break;
    case cmd::ShowHint:
        if (hasTop) {
            hints_.requestHint();
            surface_.RefreshTopWindow();
        }
        break;
    case cmd::OpenSetup:
        if (hasTop)
            view_.screenMode = ModeSetup;
        break;
    case cmd::OpenStatistics:
        if (hasTop) {
            view_.screenMode = ModeStatistics;
            // Repaints at once; the refresh at the end of OnGlCommand only asks for a repaint.
            surface_.UpdateTopWindowNow();
        }
        break;
    case cmd::OpenHelp:
        if (hasTop) {
            help_.Open("GeneralHelp");
            view_.screenMode = ModeHelp;
        }
        break;
    case cmd::ExitGame:
        surface_.CloseMainWindow();
        break;
    case cmd::ResetStatistics:
        game_.ResetStatistics();
        break;
    case cmd::HelpPrevious:
        help_.Previous(game_.dataFolder);
        break;
    case cmd::HelpExit:
        view_.screenMode = ModeGame;
        break;
    case cmd::HelpNext:
        help_.Next(game_.dataFolder);
        break;
    case cmd::ToggleSounds:
        game_.ToggleSounds();
        surface_.UpdateSetupCheckBoxes();
        break;
    case cmd::ToggleMusic:
        game_.ToggleMusic();
        // musicOn is read after the toggle, so the music follows the new setting.
        if (game_.musicOn)
            surface_.StartMusic();
        else
            surface_.StopMusic();
        surface_.UpdateSetupCheckBoxes();
        break;
    case cmd::ToggleFullScreen:
        game_.ToggleFullScreen();
        surface_.UpdateSetupCheckBoxes();
        // Comes after the toggle because the window is laid out from the full-screen setting.
        surface_.ApplyFullScreen();
        break;
    case cmd::CycleWindowScale:
        surface_.CycleWindowScale();
        surface_.UpdateSetupCheckBoxes();
        break;
    case cmd::ToggleAutoHint:
        game_.ToggleAutoHint();
        surface_.UpdateSetupCheckBoxes();
        // Armed only when the toggle has just switched it on, with the board size as the argument.
        if (game_.autoHintOn)
            game_.ArmAutoHint(static_cast<double>(game_.boardSize));
        break;
    case cmd::ToggleHintStyle:
        // The hint on show keeps its way; the next one takes the other style.
        game_.ToggleHintStyle();
        surface_.UpdateSetupCheckBoxes();
        break;
    default:
        // 10116, 10121, 10138-10142: only the common steps.
        break;
    }
}

bool CommandDispatcher::OnChar(int keyCode)
{
    if (keyCode != kUndoKey)
        return false;
    if (!game_.undoStack.empty())
        game_.Undo();
    return true;
}
