/*
 * Checks that CommandDispatcher turns command ids and characters into changes of the game, the
 * view, the hints and the help pages, and into calls on the window. The tests work on a World,
 * which holds a real Game in a known state and a RecordingSurface that logs the window calls in
 * order. The table-driven tests build a fresh World for each id, dispatch the id and run the check
 * that belongs to it. The table from GlCases must cover the whole GL id range, apart from the two
 * help page buttons, which have their own test.
 */
#include "CommandDispatcher.h"
#include "CommandIds.h"
#include "CommandSurface.h"
#include "Game.h"
#include "GameDoubles.h"
#include "HelpPager.h"
#include "HintSlot.h"
#include "StdRandom.h"
#include "TempFolder.h"

#include <wx/fileconf.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Records the window-side effects by name, in order.
struct RecordingSurface : CommandSurface {
    bool HasTopWindow() const override { return hasTop; }
    void RefreshTopWindow() override { calls.push_back("refresh"); }
    void UpdateTopWindowNow() override { calls.push_back("update now"); }
    void CloseMainWindow() override { calls.push_back("close"); }
    void ShowHelpContents() override { calls.push_back("help contents"); }
    void ShowAbout() override { calls.push_back("about"); }
    void UpdateSetupCheckBoxes() override { calls.push_back("check boxes"); }
    void StartMusic() override { calls.push_back("music on"); }
    void StopMusic() override { calls.push_back("music off"); }
    void ApplyFullScreen() override { calls.push_back("full screen"); }
    void CycleWindowScale() override { calls.push_back("window scale"); }
    // Set to false by a test to stand for an application without a main window.
    bool hasTop = true;
    std::vector<std::string> calls;
};

// A game of size 5 in a known state: won, one move made (so undo has something), no
// tournament, a real configuration file and data folder of its own.
struct World {
    // The clock is set and the host is shown the game before the deal, so the view receives the
    // changes that NewGame reports.
    World()
    {
        clock.now = 5000;
        clock.wallSeconds = 1000;
        host.Show(game);
        game.dataFolder = folder.slash();
        game.NewGame(5);
        MakeMove();
        // Set by hand, not earned by the board, so that a test can see whether a command clears
        // the win or leaves it.
        game.won = true;
    }
    // Changes the game's data directly instead of going through its own move handling. The board
    // is pushed before the rotation, so the top of the undo stack is the position to go back to.
    // The constructor calls this once, which is why an untouched World has exactly one entry to
    // undo.
    void MakeMove()
    {
        game.undoStack.push_back(game.board);
        game.board.rotateRow(1, 0);
        game.moveCount++;
    }
    // A statistic of the current game kind, as stored for the unnamed player.
    std::string StatKey(const std::string& name) const
    {
        // Appended, not prefixed to a temporary: GCC 12 at -O3 reports a false -Wrestrict
        // for a one-character literal in front of one (GCC bug 105329).
        std::string key = "/";
        key += game.StatisticsPrefix();
        key += name;
        return key;
    }
    // The default of -1 tells a missing entry from a stored 0.
    long Stat(const std::string& name) const { return config.ReadLong(StatKey(name), -1); }

    // Members are built in this order and destroyed in reverse. The configuration needs the
    // folder's path, the game refers to the host, clock, random source and configuration, and the
    // dispatcher to most of what stands above it. The folder goes last, after the configuration,
    // which may still write its file when it is destroyed.
    TempFolder folder;
    wxFileConfig config{"DravoTest", wxEmptyString, (folder.path() / "settings.conf").string(),
                        wxEmptyString, wxCONFIG_USE_LOCAL_FILE};
    RecordingHost host;
    TestClock clock;
    StdRandom random{7};
    Game game{host, clock, random, config};
    // The host's own view, the one that its Refresh keeps up to date, not a second copy.
    GameView& view = host.view;
    hint::HintSlot hints{game, view};
    HelpPager help;
    RecordingSurface surface;
    CommandDispatcher dispatcher{game, view, hints, help, surface};
};

// A GL command id and the check to run on the World once that id has been dispatched.
struct GlCase {
    int id;
    std::function<void(World&)> check;
};

// A World starts with one undo entry, so the empty undo stack shows that a new game was dealt even
// when the size stays at 5.
void ExpectGame(World& w, unsigned size, int type, bool tournament)
{
    EXPECT_EQ(w.game.boardSize, size);
    EXPECT_EQ(w.game.gameType, type);
    EXPECT_EQ(w.game.tournamentActive, tournament);
    EXPECT_EQ(w.game.board.size(), size);
    EXPECT_TRUE(w.game.undoStack.empty());
}

// For ids that are handled but do nothing of their own: the move is still there to undo and the
// closing refresh is the only window call. The win is not looked at here, because the calling test
// expects it to be cleared for these ids too.
void ExpectUnchanged(World& w)
{
    EXPECT_EQ(w.game.boardSize, 5u);
    EXPECT_EQ(w.game.undoStack.size(), 1u);
    EXPECT_EQ(w.view.screenMode, ModeGame);
    EXPECT_EQ(w.surface.calls, std::vector<std::string>{"refresh"});
}

std::vector<GlCase> GlCases()
{
    std::vector<GlCase> cases;
    const unsigned sizes[] = {3, 5, 7, 11};
    // These are the game's type values. The names of the same spelling in cmd, such as
    // cmd::TypeHidden, are menu command ids.
    const int types[] = {TypeHidden, TypeFixed, TypeBasic, TypeZen};
    for (int i = 0; i < 4; ++i) {
        // The size is captured by value because the check runs after this function has returned,
        // when the local arrays no longer exist.
        cases.push_back({cmd::LevelTour3 + i, [size = sizes[i]](World& w) {
                             EXPECT_EQ(w.game.boardSize, size);
                             EXPECT_TRUE(w.game.tournamentActive);
                             EXPECT_NE(dynamic_cast<SameLevelTournament*>(w.game.tournament.get()),
                                       nullptr);
                         }});
        // A difficulty tour is expected to begin at size 3, whatever its type.
        cases.push_back({cmd::DifficultyTourHidden + i, [type = types[i]](World& w) {
                             ExpectGame(w, 3, type, true);
                             EXPECT_NE(
                                 dynamic_cast<SameDifficultyTournament*>(w.game.tournament.get()),
                                 nullptr);
                         }});
        // Single game ids run through the four types for one size before moving to the next size.
        // With i = 2 and t = 1 the offset is 4 * 2 + 1 = 9, which must deal size 7 with TypeFixed.
        for (int t = 0; t < 4; ++t)
            cases.push_back(
                {cmd::SingleGameFirst + 4 * i + t, [size = sizes[i], type = types[t]](World& w) {
                     ExpectGame(w, size, type, false);
                 }});
    }
    for (int id : {10116, 10121, 10138, 10139, 10140, 10141, 10142})
        cases.push_back({id, ExpectUnchanged});
    cases.push_back({cmd::HintUndo, [](World& w) {
                         EXPECT_TRUE(w.game.undoStack.empty());
                         EXPECT_EQ(w.game.redoStack.size(), 1u);
                         EXPECT_EQ(w.hints.peekHint(), nullptr);
                     }});
    cases.push_back({cmd::HintRedo, [](World& w) {
                         // Nothing to redo: the hint is discarded all the same.
                         EXPECT_EQ(w.game.undoStack.size(), 1u);
                         EXPECT_EQ(w.hints.peekHint(), nullptr);
                     }});
    cases.push_back(
        {cmd::ShowHint, [](World& w) {
             // A failed ASSERT leaves only this lambda, which is enough to keep a null hint from
             // being dereferenced on the next line.
             ASSERT_NE(w.hints.peekHint(), nullptr);
             EXPECT_TRUE(w.hints.peekHint()->isRealHint());
             // One refresh more than the closing one that each GL command makes.
             EXPECT_EQ(w.surface.calls, (std::vector<std::string>{"refresh", "refresh"}));
         }});
    cases.push_back({cmd::OpenSetup, [](World& w) { EXPECT_EQ(w.view.screenMode, ModeSetup); }});
    cases.push_back(
        {cmd::OpenStatistics, [](World& w) {
             EXPECT_EQ(w.view.screenMode, ModeStatistics);
             EXPECT_EQ(w.surface.calls, (std::vector<std::string>{"update now", "refresh"}));
         }});
    cases.push_back({cmd::OpenHelp, [](World& w) {
                         EXPECT_EQ(w.view.screenMode, ModeHelp);
                         EXPECT_EQ(w.help.pageSet, "GeneralHelp");
                         EXPECT_EQ(w.help.page, 1);
                         EXPECT_TRUE(w.help.reloadPicture);
                     }});
    cases.push_back({cmd::ExitGame, [](World& w) {
                         EXPECT_EQ(w.surface.calls, (std::vector<std::string>{"close", "refresh"}));
                     }});
    cases.push_back({cmd::ResetStatistics, [](World& w) {
                         // The calling test stored 3 and 900 under these keys. Deleting the
                         // entries would read back as -1, so the reset has to write zeros.
                         EXPECT_EQ(w.Stat("TotalWins"), 0);
                         EXPECT_EQ(w.Stat("BestWin"), 0);
                     }});
    cases.push_back({cmd::HelpExit, [](World& w) { EXPECT_EQ(w.view.screenMode, ModeGame); }});
    cases.push_back(
        {cmd::ToggleSounds, [](World& w) {
             EXPECT_FALSE(w.game.soundsOn);
             // The default passed to ReadBool is the opposite of the expected value, so a key that
             // was never written fails the check. The other option cases do the same.
             EXPECT_FALSE(w.config.ReadBool("SoundsOn", true));
             EXPECT_EQ(w.surface.calls, (std::vector<std::string>{"check boxes", "refresh"}));
         }});
    cases.push_back({cmd::ToggleMusic, [](World& w) {
                         EXPECT_FALSE(w.game.musicOn);
                         EXPECT_FALSE(w.config.ReadBool("MusicOn", true));
                         EXPECT_EQ(w.surface.calls, (std::vector<std::string>{
                                                        "music off", "check boxes", "refresh"}));
                     }});
    cases.push_back({cmd::ToggleFullScreen, [](World& w) {
                         EXPECT_TRUE(w.game.fullScreenOn);
                         EXPECT_TRUE(w.config.ReadBool("FullScreenOn", false));
                         EXPECT_EQ(w.surface.calls, (std::vector<std::string>{
                                                        "check boxes", "full screen", "refresh"}));
                     }});
    cases.push_back({cmd::CycleWindowScale, [](World& w) {
                         EXPECT_EQ(w.surface.calls, (std::vector<std::string>{
                                                        "window scale", "check boxes", "refresh"}));
                     }});
    cases.push_back({cmd::ToggleAutoHint, [](World& w) {
                         EXPECT_TRUE(w.game.autoHintOn);
                         EXPECT_TRUE(w.config.ReadBool("HintOn", false));
                         EXPECT_EQ(w.game.autoHintTimer.delay, 5.0);
                         // The calling test sets fired to true before dispatching, so false here
                         // shows that switching the hint on arms the timer afresh.
                         EXPECT_FALSE(w.game.autoHintTimer.fired);
                     }});
    cases.push_back({cmd::ToggleHintStyle, [](World& w) {
                         EXPECT_FALSE(w.game.shortestHintsOn);
                         EXPECT_FALSE(w.config.ReadBool("ShortestHintsOn", true));
                         EXPECT_EQ(w.surface.calls.front(), "check boxes");
                     }});
    return cases;
}

} // namespace

TEST(GlCommands, EveryIdActsOnTheGameClearsTheWinAndRefreshes)
{
    // One flag for each id from GlFirst to GlLast, both included, hence the + 1.
    std::vector<bool> covered(cmd::GlLast - cmd::GlFirst + 1);
    for (const GlCase& c : GlCases()) {
        SCOPED_TRACE(c.id);
        World w;
        // These values and the fired flag are set up for every case, though only the statistics
        // and automatic hint cases look at them.
        w.config.Write(w.StatKey("TotalWins"), 3L);
        w.config.Write(w.StatKey("BestWin"), 900L);
        w.game.autoHintTimer.fired = true;
        ASSERT_TRUE(w.dispatcher.OnGlCommand(c.id));
        EXPECT_FALSE(w.game.won);
        ASSERT_FALSE(w.surface.calls.empty());
        // Only the last call is fixed for all ids; what comes before it is up to the case's own
        // check.
        EXPECT_EQ(w.surface.calls.back(), "refresh");
        c.check(w);
        // Index 0 stands for GlFirst, so an id in the table must lie between GlFirst and GlLast.
        covered[c.id - cmd::GlFirst] = true;
    }
    // The help page buttons have a test of their own, with pictures to turn to.
    covered[cmd::HelpPrevious - cmd::GlFirst] = covered[cmd::HelpNext - cmd::GlFirst] = true;
    // An id added to the range without a case in the table fails here and is named in the message.
    for (std::size_t i = 0; i < covered.size(); ++i)
        EXPECT_TRUE(covered[i]) << "no case for " << cmd::GlFirst + i;
}

TEST(GlCommands, IdsOutsideTheRangeAreNotHandled)
{
    // The neighbours on both sides of the range and a menu command. The cast gives the braced list
    // a single element type.
    for (int id : {cmd::GlFirst - 1, cmd::GlLast + 1, static_cast<int>(cmd::SaveGame)}) {
        World w;
        EXPECT_FALSE(w.dispatcher.OnGlCommand(id)) << id;
        // A refused id must leave no trace: the win stands and not even the closing refresh is
        // made.
        EXPECT_TRUE(w.game.won);
        EXPECT_TRUE(w.surface.calls.empty());
    }
}

TEST(GlCommands, WithoutTopWindowTheWindowCommandsOnlyRefresh)
{
    for (int id : {cmd::ShowHint, cmd::OpenSetup, cmd::OpenStatistics, cmd::OpenHelp}) {
        SCOPED_TRACE(id);
        World w;
        w.surface.hasTop = false;
        // Any page other than 1 would do: OpenHelp goes to page 1 when it acts, so a remaining 4
        // shows that it did not.
        w.help.page = 4;
        ASSERT_TRUE(w.dispatcher.OnGlCommand(id));
        // Unlike in the test of the whole range, the win survives, because these commands stop
        // short when there is no top window.
        EXPECT_TRUE(w.game.won);
        EXPECT_EQ(w.view.screenMode, ModeGame);
        EXPECT_EQ(w.hints.peekHint(), nullptr);
        EXPECT_EQ(w.help.page, 4);
        EXPECT_EQ(w.surface.calls, std::vector<std::string>{"refresh"});
    }
}

TEST(GlCommands, ToggledOptionsSwitchBack)
{
    World w;
    w.dispatcher.OnGlCommand(cmd::ToggleMusic);
    w.dispatcher.OnGlCommand(cmd::ToggleMusic);
    EXPECT_TRUE(w.game.musicOn);
    EXPECT_TRUE(w.config.ReadBool("MusicOn", false));
    EXPECT_EQ(w.surface.calls[0], "music off");
    // Each press logs three calls: the music, the check boxes and the refresh. The second press
    // therefore starts at index 3.
    EXPECT_EQ(w.surface.calls[3], "music on");

    w.dispatcher.OnGlCommand(cmd::ToggleAutoHint);
    // The first toggle cleared the flag, so it is raised again to see whether the second one
    // touches it.
    w.game.autoHintTimer.fired = true;
    w.dispatcher.OnGlCommand(cmd::ToggleAutoHint);
    EXPECT_FALSE(w.game.autoHintOn);
    EXPECT_TRUE(w.game.autoHintTimer.fired); // switching off does not arm it
}

TEST(GlCommands, UndoAndRedoButtonsWalkTheStacks)
{
    World w;
    // Together with the World's own move there are now two entries to undo.
    w.MakeMove();
    w.dispatcher.OnGlCommand(cmd::HintUndo);
    w.dispatcher.OnGlCommand(cmd::HintUndo);
    EXPECT_EQ(w.game.board, w.game.startBoard);
    w.dispatcher.OnGlCommand(cmd::HintUndo); // nothing left: no change
    EXPECT_EQ(w.game.board, w.game.startBoard);
    EXPECT_EQ(w.game.redoStack.size(), 2u);
    // One board passes back, from 0 undo and 2 redo entries to 1 and 1.
    w.dispatcher.OnGlCommand(cmd::HintRedo);
    EXPECT_EQ(w.game.undoStack.size(), 1u);
    EXPECT_EQ(w.game.redoStack.size(), 1u);
}

TEST(GlCommands, HelpPagesTurnOnlyToPicturesThatExist)
{
    World w;
    // Spelled as the data set spells them; the pages are found regardless of case.
    fs::create_directories(w.folder.path() / "HELP" / "GeneralHelp");
    // The files hold the text "png" and no image data, as turning pages depends only on whether a
    // file is there.
    for (int p = 1; p <= 3; ++p)
        WriteFile(w.folder.path() / "HELP" / "GeneralHelp" / ("Help" + std::to_string(p) + ".png"),
                  "png");
    w.dispatcher.OnGlCommand(cmd::OpenHelp);
    const int presses[] = {cmd::HelpPrevious, cmd::HelpNext,     cmd::HelpNext,    cmd::HelpNext,
                           cmd::HelpPrevious, cmd::HelpPrevious, cmd::HelpPrevious};
    // The page expected after each press, starting from page 1. The first Previous has nowhere to
    // go, the third Next stays on 3 because there is no Help4.png, and the last Previous stays on
    // 1.
    const int pages[] = {1, 2, 3, 3, 2, 1, 1};
    for (std::size_t i = 0; i < std::size(presses); ++i) {
        // Cleared before each press, so that a true value afterwards can only come from that
        // press.
        w.help.reloadPicture = false;
        w.dispatcher.OnGlCommand(presses[i]);
        EXPECT_EQ(w.help.page, pages[i]) << "press " << i;
        // The page before the first press is 1, and later it is the previous entry of the table.
        // Press 3 goes from 3 to 3 and must not reload; press 4 goes from 3 to 2 and must.
        const bool turned = pages[i] != (i == 0 ? 1 : pages[i - 1]);
        EXPECT_EQ(w.help.reloadPicture, turned) << "press " << i;
    }
    // Home and End, as the keys turn them: the last page is the last picture there is.
    w.help.Last(w.game.dataFolder);
    EXPECT_EQ(w.help.page, 3);
    w.help.reloadPicture = false;
    w.help.Last(w.game.dataFolder);
    EXPECT_FALSE(w.help.reloadPicture) << "already on the last page";
    w.help.First(w.game.dataFolder);
    EXPECT_EQ(w.help.page, 1);
    EXPECT_TRUE(w.help.reloadPicture);
}

TEST(MenuCommands, EveryIdWithAnEntryActs)
{
    struct Case {
        int id;
        std::function<void(World&)> check;
    };
    // The checks start from a World of size 5 with one move made. Undo therefore reaches the start
    // board, Redo finds nothing and leaves the one undo entry, the size commands change only the
    // size, and the type commands keep size 5.
    const Case cases[] = {
        {cmd::SaveGame,
         [](World& w) { EXPECT_EQ(w.config.Read("/OldGameData", ""), w.game.SavedGameText()); }},
        {cmd::RestartGame,
         [](World& w) {
             EXPECT_EQ(w.game.board, w.game.startBoard);
             EXPECT_EQ(w.game.moveCount, 0);
         }},
        {cmd::ToggleTileAnimation, [](World& w) { EXPECT_TRUE(w.game.tileAnimationOff); }},
        {cmd::Undo, [](World& w) { EXPECT_EQ(w.game.board, w.game.startBoard); }},
        {cmd::Redo, [](World& w) { EXPECT_EQ(w.game.undoStack.size(), 1u); }},
        {cmd::CloseMainWindow,
         [](World& w) { EXPECT_EQ(w.surface.calls, std::vector<std::string>{"close"}); }},
        {cmd::Size3, [](World& w) { ExpectGame(w, 3, TypeBasic, false); }},
        {cmd::Size5, [](World& w) { ExpectGame(w, 5, TypeBasic, false); }},
        {cmd::Size7, [](World& w) { ExpectGame(w, 7, TypeBasic, false); }},
        {cmd::Size11, [](World& w) { ExpectGame(w, 11, TypeBasic, false); }},
        {cmd::Size13, [](World& w) { ExpectGame(w, 13, TypeBasic, false); }},
        {cmd::HelpContents,
         [](World& w) { EXPECT_EQ(w.surface.calls, std::vector<std::string>{"help contents"}); }},
        {cmd::About,
         [](World& w) { EXPECT_EQ(w.surface.calls, std::vector<std::string>{"about"}); }},
        {cmd::Ignored1, [](World& w) { EXPECT_EQ(w.game.undoStack.size(), 1u); }},
        {cmd::Ignored2, [](World& w) { EXPECT_EQ(w.game.undoStack.size(), 1u); }},
        {cmd::TypeBasic, [](World& w) { ExpectGame(w, 5, TypeBasic, false); }},
        {cmd::TypeFixed, [](World& w) { ExpectGame(w, 5, TypeFixed, false); }},
        {cmd::TypeHidden,
         [](World& w) {
             ExpectGame(w, 5, TypeHidden, false);
             EXPECT_EQ(w.game.hiddenCells.size(), 4u);
         }},
        {cmd::TypeZen, [](World& w) { ExpectGame(w, 5, TypeZen, false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        World w;
        // No common check on the win or a closing refresh follows, unlike for the GL commands:
        // closing the window, for example, must log "close" and nothing else.
        ASSERT_TRUE(w.dispatcher.OnMenuCommand(c.id));
        c.check(w);
    }
    // Ids that the menu handler must turn down. The remaining undo entry shows that no game was
    // dealt and no move undone.
    for (int id : {2007, 2013, 2015, 2016, 2020, 1999, 2025, 10145}) {
        World w;
        EXPECT_FALSE(w.dispatcher.OnMenuCommand(id)) << id;
        EXPECT_EQ(w.game.undoStack.size(), 1u);
    }
}

TEST(MenuCommands, LoadGameBringsBackTheSavedBoard)
{
    World w;
    w.dispatcher.OnMenuCommand(cmd::SaveGame);
    // A copy of the board as it was saved, with the World's first move in it.
    const Matrix saved = w.game.board;
    w.MakeMove();
    // Makes sure that the extra move really changed the board; otherwise the comparison after
    // loading would prove nothing.
    ASSERT_NE(w.game.board, saved);
    w.dispatcher.OnMenuCommand(cmd::LoadGame);
    EXPECT_EQ(w.game.board, saved);
    // The move after saving raised the count to 2, so 1 shows that loading restores the count
    // along with the board.
    EXPECT_EQ(w.game.moveCount, 1);
}

TEST(UndoKey, CtrlZUndoesAndIsTakenEvenWithNothingToUndo)
{
    World w;
    // The plain letter is not taken and leaves the move in place; only the control character 26,
    // which Ctrl+Z sends, undoes.
    EXPECT_FALSE(w.dispatcher.OnChar('z'));
    EXPECT_EQ(w.game.undoStack.size(), 1u);
    EXPECT_TRUE(w.dispatcher.OnChar(26));
    EXPECT_EQ(w.game.board, w.game.startBoard);
    EXPECT_TRUE(w.dispatcher.OnChar(26));
    // One entry, not two: the second press found nothing to undo and added nothing to redo.
    EXPECT_EQ(w.game.redoStack.size(), 1u);
}
