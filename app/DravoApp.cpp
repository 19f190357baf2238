#include "DravoApp.h"

#include "AfterFirstFrame.h"
#include "AppIcon.h"
#include "AtomicFileConfig.h"
#include "AudioDevice.h"
#include "CommandDispatcher.h"
#include "CommandIds.h"
#include "CommandLine.h"
#include "ConfigStoreReport.h"
#include "DataInstaller.h"
#include "ExecutableFolder.h"
#include "GLWin.h"
#include "GlCommandEvent.h"
#include "GlMessage.h"
#include "GlProbe.h"
#include "HintSlot.h"
#include "ImageFile.h"
#include "InstalledDataFolder.h"
#include "MakeAppWindows.h"
#include "MessageBoxSink.h"
#include "PrivateDataFolder.h"
#include "RefreshWithChildren.h"
#include "ShippedDataFiles.h"
#include "Shortest.h"
#include "SoundBank.h"
#include "StartupLog.h"
#include "StoreLock.h"

#include <wx/filesys.h>
#include <wx/fs_zip.h>
#include <wx/html/helpctrl.h>
#include <wx/html/helpfrm.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/stdpaths.h>

#include <cfenv>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <sys/stat.h>
#include <vector>

// clang-format off
wxBEGIN_EVENT_TABLE(DravoApp, wxApp)
    EVT_MENU(cmd::SaveGame, DravoApp::OnMenuCommand)
    EVT_MENU(cmd::LoadGame, DravoApp::OnMenuCommand)
    EVT_MENU(cmd::RestartGame, DravoApp::OnMenuCommand)
    EVT_MENU(cmd::ToggleTileAnimation, DravoApp::OnMenuCommand)
    EVT_MENU(cmd::Undo, DravoApp::OnMenuCommand)
    EVT_MENU(cmd::Redo, DravoApp::OnMenuCommand)
    EVT_MENU(cmd::CloseMainWindow, DravoApp::OnMenuCommand)
    EVT_MENU_RANGE(cmd::Size3, cmd::Size13, DravoApp::OnMenuCommand)
    EVT_MENU(cmd::HelpContents, DravoApp::OnMenuCommand)
    EVT_MENU(cmd::About, DravoApp::OnMenuCommand)
    EVT_MENU_RANGE(cmd::Ignored1, cmd::Ignored2, DravoApp::OnMenuCommand)
    EVT_MENU_RANGE(cmd::TypeBasic, cmd::TypeZen, DravoApp::OnMenuCommand)
    EVT_CHAR(DravoApp::OnChar)
    EVT_GL_COMMAND_RANGE(cmd::GlFirst, cmd::GlLast, DravoApp::OnGlCommand)
wxEND_EVENT_TABLE()

wxIMPLEMENT_APP_NO_MAIN(DravoApp); // main() reads the command line first
// clang-format on

DravoApp::DravoApp() = default;

// The hint refers to the game, so it goes first.
DravoApp::~DravoApp()
{
    hints_.reset();
    dispatcher_.reset();
}

wxConfigBase& DravoApp::config()
{
    return *config_;
}

bool DravoApp::OnInit()
{
    startup_log::Mark("toolkit-ready");
    // A log-out or a plain kill ends the program as the window's close does: the game is
    // saved. The handler runs from the event loop, not inside the signal.
    for (const int signal : {SIGTERM, SIGHUP, SIGINT})
        SetSignalHandler(signal, [](int) {
            if (auto* app = dynamic_cast<DravoApp*>(wxTheApp))
                app->QuitFromOutside();
        });
    // 1. No floating-point traps.
    fedisableexcept(FE_ALL_EXCEPT);
    // Everything is drawn with OpenGL: a display without it would get blank windows.
    if (const wxDisplayInfo display = wxGetDisplayInfo(); display.type == wxDisplayX11) {
        auto* x = static_cast<_XDisplay*>(display.dpy);
        if (const std::string problem = GlProblem(x); !problem.empty()) {
            // On standard error too: whoever started it from a terminal or a script sees why.
            messages_.ShowMessage("Dravo Game cannot start: it draws with OpenGL, and " + problem +
                                  " (display " + DisplayName(x) +
                                  ").\nOn a remote desktop, turn on OpenGL (GLX) or start the "
                                  "game on a local display.");
            return false;
        }
    }

    // 2. The data goes into a folder of our own inside the temporary folder.
    const std::string dataFolder = dataFolder_.Take(PrivateDataFolder::SystemTempFolder());
    if (dataFolder.empty()) {
        messages_.ShowMessage("No TempPath found");
        return false;
    }

    // 3. One game at a time on one settings file: the lock is kept beside the real file
    //    (whichever HOME leads to it) and the kernel drops it with the process. Where no
    //    lock can be made the game still runs; its writes merge with any other copy's.
    const wxString settingsFile = SettingsFilePath();
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    instanceLock_ = std::make_unique<StoreLock>(RealFilePath(settingsFile.utf8_string()),
                                                runtime != nullptr ? runtime : "");
    switch (instanceLock_->state()) {
    case StoreLock::State::Held:
        break;
    case StoreLock::State::Busy:
        messages_.ShowMessage("Another instance of Dravo Game is already running.");
        return false;
    case StoreLock::State::Unavailable:
        std::cerr << "Dravo Game: running without the lock that keeps a second copy away ("
                  << instanceLock_->problem() << ")" << std::endl;
        break;
    }

    // 4. Settings.
    // main() has checked the command line; what the GUI toolkit took from it is gone now.
    std::vector<std::string> args;
    for (int i = 0; i < argc; ++i)
        args.push_back(argv[i].utf8_string());
    args = CommandLine::Parse(args).arguments;
    executableFolder_ = ExecutableFolder::Find(argc > 0 ? argv[0].utf8_string() : std::string());
    installedDataFolder_ = InstalledDataFolder::Find();
    config_ = OpenConfigStore(instanceLock_.get());
    // The shortest-hint planner's tables take seconds to build: they are kept in the
    // player's cache folder ($XDG_CACHE_HOME, by default ~/.cache) for the next run.
    if (const std::filesystem::path cache =
            wxStandardPaths::Get().GetUserDir(wxStandardPaths::Dir_Cache).utf8_string();
        cache.is_absolute())
        hint::shortest::NearGoalTable::KeepIn(cache / "dravo-game");
    storeReport_ = std::make_unique<ConfigStoreReport>(*config_, messages_);
    storeReport_->AtStart();
    game_ = std::make_unique<Game>(*this, clock_, random_, *config_);
    // The drawing code reaches the game and the shared pictures through these services;
    // new games load their tile pictures through them, so they go in first.
    SetAppServices(this);
    hints_ = std::make_unique<hint::HintSlot>(*game_, view_);
    // The planners finish on threads of their own; their results are taken up here, on
    // the game's thread, and never waited for.
    hints_->setWakeUp([this] { CallAfter([this] { TakePlans(); }); });
    dispatcher_ = std::make_unique<CommandDispatcher>(*game_, view_, *hints_, helpPager, *this);
    windows_ = MakeAppWindows(*this, *game_, view_, *hints_, helpPager, installedDataFolder_);
    game_->dataFolder = dataFolder;
    game_->ReadSettings(args, installedDataFolder_);
    startup_log::Mark("settings-read");

    // 5. The game data; a failed installation has said so and the game goes on, unless
    //    the unpacking stopped half way (too little room, a failed write, a damaged
    //    archive): it has taken back what it wrote, and there is no game without it.
    wxFileSystem::AddHandler(new wxZipFSHandler);
    DataInstaller installer(messages_);
    const bool installed = installer.InstallData(game_->archivePath, game_->dataFolder);
    startup_log::Mark("data-unpacked");
    if (installer.UnpackFailed())
        return false;
    // The double-size pictures only when a window is shown magnified.
    if (installed)
        SetDoubleSizeInstaller([this] {
            DataInstaller(messages_).InstallDoubleSizePictures(game_->archivePath,
                                                               game_->dataFolder);
        });

    // 6. PNG pictures. The help book beside the data archive is opened when the player
    //    first asks for it: reading it would hold up the start screen or its intro.
    if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr)
        wxImage::AddHandler(new wxPNGHandler);

    // 7. A first game.
    game_->NewGame(5);
    startup_log::Mark("first-game");

    // 8. Data files of another length than shipped end start-up. A desktop start has no
    //    terminal: the line that says which goes to standard error and, unless the
    //    unpacking has already said what is wrong, to the player.
    const std::vector<ExpectedFileLength> shipped = ShippedDataFiles();
    std::ostringstream wrongLength;
    if (!DataInstaller::CheckDataSizes(game_->dataFolder, shipped, wrongLength)) {
        std::cerr << wrongLength.str();
        if (installed)
            messages_.ShowMessage(wrongLength.str() + "Aborting.");
        return false;
    }

    // The game screen's pictures are decoded on a helper thread while the start screen
    // shows, so that the game window has only to upload them.
    after_first_frame::Add([this] {
        TextureSet::Prefetch(game_->DataPath(true), game_->DataPath(false),
                             static_cast<int>(game_->boardSize), PictureScale());
    });
    // 9. Sounds and the reference tables of the scoring. The audio device and the sounds
    //    follow the start screen's first frame; until then there is nothing to hear.
    after_first_frame::Add([this, music = game_->musicOn] {
        sounds_ = std::make_unique<SoundBank>();
        sounds_->SetMusic(music);
        sounds_->LoadAll([this](const std::string& name) { return DataFilePath(name); });
        startup_log::Mark("sounds-loaded");
    });
    game_->FillReferenceTables();
    startup_log::Mark("reference-tables");

    // 10. Start screen: the saved game or a new one.
    const int choice = windows_->ShowStartScreen();
    startup_log::Mark("start-screen-closed");
    // Whatever the start screen left waiting is needed from here on.
    after_first_frame::RunAll();
    if (choice < 0)
        return false;
    if (choice > 0)
        dispatcher_->OnMenuCommand(cmd::LoadGame);
    else
        game_->NewGame(5);

    // 11.
    windows_->PrepareContextHelp();

    // 12. The music follows its setting, as the other options do: the setup page shows it
    //     and switches it, and the choice is kept for the next run.
    if (game_->musicOn)
        StartMusic();

    // 13. The main window; the program ends when it is destroyed.
    wxWindow* top = windows_->CreateMainWindow();
    SetTopWindow(top);
    startup_log::Mark("game-window-built");
    // The music loops by being started again from the board's tick whenever it stopped.
    if (GLWin* board = Board())
        board->musicKeepAlive = [this] { sounds_->KeepMusicAlive(game_->musicOn); };
    // The game in progress is saved a few seconds after a move, not only at exit.
    saveTimer_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { game_->SaveIfDue(); });
    saveTimer_.Start(1000);
    return true;
}

int DravoApp::OnExit()
{
    startup_log::Mark("exit-begin");
    // The windows are going: what they still report goes to standard error only.
    EndGlMessageBoxes();
    saveTimer_.Stop();
    if (dispatcher_) {
        dispatcher_->OnMenuCommand(cmd::SaveGame);
        startup_log::Mark("game-saved");
        if (ownExit_) {
            windows_->ShowExitScreen();
            startup_log::Mark("exit-screen-closed");
        }
    }
    if (storeReport_)
        storeReport_->AtExit();
    // A large file is written behind the game's back: wait for it before the end.
    if (config_)
        config_->FlushAndWait();
    startup_log::Mark("exit-saved");
    // The saved game, the statistics and the settings are on disk: nothing else needs to
    // finish. The sound output is closed in order (an output that writes to a file finishes
    // it), the data folder of this run and the lock go, and the process ends without
    // waiting on the windows', the GL driver's and the helper threads' teardown.
    sounds_.reset();
    AudioDevice::Close();
    instanceLock_.reset();
    dataFolder_.Release();
    startup_log::Mark("exit-end");
    std::fflush(nullptr);
    std::_Exit(0);
}

std::string DravoApp::DataFilePath(const std::string& name) const
{
    return game_->dataFolder + name;
}

GLWin* DravoApp::Board() const
{
    return dynamic_cast<GLWin*>(wxWindow::FindWindowById(GLWin::CanvasId, GetTopWindow()));
}

// A command may change anything the screen shows; the screen draws only on request, so
// each handled command repaints it.
void DravoApp::OnMenuCommand(wxCommandEvent& event)
{
    if (!dispatcher_ || !dispatcher_->OnMenuCommand(event.GetId()))
        event.Skip();
    else
        RefreshTopWindow();
}

void DravoApp::OnGlCommand(GlCommandEvent& event)
{
    if (!dispatcher_ || !dispatcher_->OnGlCommand(event.GetId()))
        event.Skip();
    else
        RefreshTopWindow();
}

void DravoApp::OnChar(wxKeyEvent& event)
{
    if (!dispatcher_ || !dispatcher_->OnChar(event.GetKeyCode()))
        event.Skip();
    else
        RefreshTopWindow();
}

// ---------------------------------------------------------------- GameHost, CommandSurface

void DravoApp::PlaySound(SoundSlot slot)
{
    if (sounds_)
        (*sounds_)[slot].play();
}

void DravoApp::PostGlCommand(int id)
{
    ::PostGlCommand(id);
}

bool DravoApp::HasTopWindow() const
{
    return GetTopWindow() != nullptr;
}

void DravoApp::TakePlans()
{
    plansQueued_ = false;
    if (!hints_ || !game_)
        return;
    const hint::HintMove arrow = hints_->nextMove();
    hints_->poll();
    // A better par repaints the screen by itself; a shorter way moves the arrow.
    if (!(hints_->nextMove() == arrow))
        RefreshTopWindow();
}

void DravoApp::RefreshTopWindow()
{
    if (wxWindow* top = GetTopWindow())
        RefreshWithChildren(top);
}

void DravoApp::UpdateTopWindowNow()
{
    if (wxWindow* top = GetTopWindow()) {
        RefreshWithChildren(top);
        top->Update();
    }
}

void DravoApp::Refresh(GameChange change)
{
    // A new deal, a loaded game, a change of type: the planners start on it once the
    // change is complete.
    if (hints_ && !plansQueued_) {
        plansQueued_ = true;
        CallAfter([this] { TakePlans(); });
    }
    // The screen's own state first: what is repainted or read next shows the change.
    if (game_)
        view_.Follow(change, *game_);
    switch (change) {
    case GameChange::State:
        RefreshTopWindow();
        break;
    case GameChange::Win:
        UpdateTopWindowNow();
        break;
    case GameChange::BoardSize:
        if (windows_)
            windows_->RelayoutMainWindow();
        break;
    case GameChange::Deal:
        if (windows_)
            windows_->ReloadTilePictures();
        break;
    case GameChange::NewGame:
    case GameChange::PathsCompleted:
    case GameChange::Scored:
        break;
    }
}

void DravoApp::ReportMissingPicture(const std::string& file)
{
    // A new game may be asked for from a mouse handler (a click that leaves the win
    // screen): the box opens from the event loop.
    ShowGlMessage("Problem loading '" + file + "'");
}

void DravoApp::ReportRefusedSavedGame(const std::string& keptAs)
{
    std::string text = "Your last game could not be continued: its saved record is damaged or "
                       "beyond what the game can count. A new game begins.";
    if (!keptAs.empty())
        text += "\nA copy of the record was kept as '" + keptAs + "'.";
    messages_.ShowMessage(text);
}

void DravoApp::CloseMainWindow()
{
    if (wxWindow* top = GetTopWindow()) {
        ownExit_ = true;
        top->Close(false);
    }
}

void DravoApp::QuitFromOutside()
{
    startup_log::Mark("quit-from-outside");
    ownExit_ = false;
    if (windows_)
        windows_->EndStartScreen();
    if (wxWindow* top = GetTopWindow())
        top->Close(true);
}

void DravoApp::OpenHelpBook()
{
    if (helpController_)
        return;
    helpController_ = std::make_unique<wxHtmlHelpController>(wxHF_DEFAULT_STYLE, nullptr);
    const std::string book = installedDataFolder_ + "/dvn.htb";
    struct stat st {};
    if (::stat(book.c_str(), &st) == 0) {
        wxLogNull quiet;
        helpController_->AddBook(wxFileName(wxString::FromUTF8(book)));
    }
    startup_log::Mark("help-book");
}

void DravoApp::ShowHelpContents()
{
    OpenHelpBook();
    if (!helpController_)
        return;
    helpController_->DisplayContents();
    if (wxHtmlHelpFrame* frame = helpController_->GetFrame())
        frame->SetIcons(DravoIcons());
}

void DravoApp::ShowAbout()
{
    windows_->ShowAbout(GetTopWindow());
}

void DravoApp::UpdateSetupCheckBoxes()
{
    windows_->UpdateSetupCheckBoxes();
}

void DravoApp::StartMusic()
{
    if (sounds_)
        sounds_->SetMusic(true);
}

void DravoApp::StopMusic()
{
    if (sounds_)
        sounds_->SetMusic(false);
}

void DravoApp::CycleWindowScale()
{
    windows_->CycleWindowScale();
}

void DravoApp::ApplyFullScreen()
{
    wxWindow* top = GetTopWindow();
    if (top == nullptr)
        return;
    top->Hide();
    windows_->RelayoutMainWindow();
    top->Show();
}
