#include "DravoApp.h"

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
#include "HintSlot.h"
#include "ImageFile.h"
#include "InstalledDataFolder.h"
#include "MakeAppWindows.h"
#include "MessageBoxSink.h"
#include "PrivateDataFolder.h"
#include "RefreshWithChildren.h"
#include "ShippedDataFiles.h"
#include "SoundBank.h"
#include "StoreLock.h"

#include <wx/filesys.h>
#include <wx/fs_zip.h>
#include <wx/html/helpctrl.h>
#include <wx/html/helpfrm.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/msgdlg.h>

#include <cfenv>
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
    // 1. No floating-point traps.
    fedisableexcept(FE_ALL_EXCEPT);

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
    storeReport_ = std::make_unique<ConfigStoreReport>(*config_, messages_);
    storeReport_->AtStart();
    game_ = std::make_unique<Game>(*this, clock_, random_, *config_);
    // The drawing code reaches the game and the shared pictures through these services;
    // new games load their tile pictures through them, so they go in first.
    SetAppServices(this);
    hints_ = std::make_unique<hint::HintSlot>(*game_, view_);
    dispatcher_ = std::make_unique<CommandDispatcher>(*game_, view_, *hints_, helpPager, *this);
    windows_ = MakeAppWindows(*game_, view_, *hints_, helpPager, installedDataFolder_);
    game_->dataFolder = dataFolder;
    game_->ReadSettings(args, installedDataFolder_);

    // 5. The game data; a failed installation has said so and the game goes on.
    wxFileSystem::AddHandler(new wxZipFSHandler);
    const bool installed =
        DataInstaller(messages_).InstallData(game_->archivePath, game_->dataFolder);
    // The double-size pictures only when a window is shown magnified.
    if (installed)
        SetDoubleSizeInstaller([this] {
            DataInstaller(messages_).InstallDoubleSizePictures(game_->archivePath,
                                                               game_->dataFolder);
        });

    // 6. Help book beside the data archive, and PNG pictures.
    helpController_ = std::make_unique<wxHtmlHelpController>(wxHF_DEFAULT_STYLE, nullptr);
    const std::string book = installedDataFolder_ + "/dvn.htb";
    struct stat st {};
    if (::stat(book.c_str(), &st) == 0) {
        wxLogNull quiet;
        helpController_->AddBook(wxFileName(wxString::FromUTF8(book)));
    }
    if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr)
        wxImage::AddHandler(new wxPNGHandler);

    // 7. A first game.
    game_->NewGame(5);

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

    // 9. Sounds and the reference tables of the scoring.
    sounds_ = std::make_unique<SoundBank>();
    sounds_->SetMusic(game_->musicOn);
    sounds_->LoadAll([this](const std::string& name) { return DataFilePath(name); });
    game_->FillReferenceTables();

    // 10. Start screen: the saved game or a new one.
    const int choice = windows_->ShowStartScreen();
    if (choice < 0)
        return false;
    if (choice > 0)
        dispatcher_->OnMenuCommand(cmd::LoadGame);
    else
        game_->NewGame(5);

    // 11.
    windows_->PrepareContextHelp();

    // 12. The game begins without music until the player switches it on (the stored
    //     setting stays as it is).
    game_->musicOn = false;

    // 13. The main window; the program ends when it is destroyed.
    wxWindow* top = windows_->CreateMainWindow();
    SetTopWindow(top);
    // The music loops by being started again from the board's tick whenever it stopped.
    if (GLWin* board = Board())
        board->musicKeepAlive = [this] { sounds_->KeepMusicAlive(game_->musicOn); };
    // The game in progress is saved a few seconds after a move, not only at exit.
    saveTimer_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
        // Not in the second the yin-yang spins: the board holds half its exchange then.
        GLWin* board = Board();
        if (board == nullptr || board->logic().interactionState != YinYangSpin)
            game_->SaveIfDue();
    });
    saveTimer_.Start(1000);
    return true;
}

int DravoApp::OnExit()
{
    saveTimer_.Stop();
    if (dispatcher_) {
        dispatcher_->OnMenuCommand(cmd::SaveGame);
        windows_->ShowExitScreen();
    }
    if (storeReport_)
        storeReport_->AtExit();
    hints_.reset();
    sounds_.reset();
    SetAppServices(nullptr);
    // Closing the device in order lets an output that writes to a file finish it.
    AudioDevice::Close();
    return wxApp::OnExit();
}

std::string DravoApp::DataFilePath(const std::string& name) const
{
    return game_->dataFolder + name;
}

GLWin* DravoApp::Board() const
{
    return dynamic_cast<GLWin*>(wxWindow::FindWindowById(GLWin::CanvasId, GetTopWindow()));
}

void DravoApp::FinishBoardSpin()
{
    // The yin-yang's exchange is made on the board cell by cell while it spins: a command
    // taken in that second (undo, a hint, a save) must see the exchange made, as a move.
    if (GLWin* board = Board())
        board->logic().FinishSpin();
}

// A command may change anything the screen shows; the screen draws only on request, so
// each handled command repaints it.
void DravoApp::OnMenuCommand(wxCommandEvent& event)
{
    FinishBoardSpin();
    if (!dispatcher_ || !dispatcher_->OnMenuCommand(event.GetId()))
        event.Skip();
    else
        RefreshTopWindow();
}

void DravoApp::OnGlCommand(GlCommandEvent& event)
{
    FinishBoardSpin();
    if (!dispatcher_ || !dispatcher_->OnGlCommand(event.GetId()))
        event.Skip();
    else
        RefreshTopWindow();
}

void DravoApp::OnChar(wxKeyEvent& event)
{
    FinishBoardSpin();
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
    messages_.ShowMessage("Problem loading '" + file + "'");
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
    if (wxWindow* top = GetTopWindow())
        top->Close(false);
}

void DravoApp::ShowHelpContents()
{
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

void DravoApp::ApplyFullScreen()
{
    wxWindow* top = GetTopWindow();
    if (top == nullptr)
        return;
    top->Hide();
    windows_->RelayoutMainWindow();
    top->Show();
}
