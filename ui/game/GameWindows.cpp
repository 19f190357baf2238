/*
 * Creates the game's windows and passes the application's requests on to them. The main dialog is
 * remembered from its creation until its destroy event, and requests that need it do nothing
 * outside that time. In a build without the start screen, the closing and About calls show
 * nothing, and start-up is decided by whether a saved game exists. Tile pictures go into a list
 * held by the application services, which is refilled in place.
 */
#include "GameWindows.h"

#include "AppServices.h"
#include "Game.h"
#include "GlMessage.h"
#include "GlSetup.h"
#include "HelpPager.h"
#include "ImageFile.h"
#include "MainDlg.h"

#ifdef DRAVO_HAVE_START_SCREEN
#include "AboutDravoGame.h"
#include "StartDialog.h"
#endif

#include <wx/filefn.h>
#include <wx/intl.h>

#include <utility>

GameWindows::GameWindows(AppServices& app, Game& game, GameView& view, hint::HintSlot& hints,
                         HelpPager& help, std::string installedDataFolder)
    : app_(app), game_(game), view_(view), hints_(hints), help_(help),
      installedDataFolder_(std::move(installedDataFolder))
{
}

GameWindows::~GameWindows() = default;

int GameWindows::ShowStartScreen()
{
#ifdef DRAVO_HAVE_START_SCREEN
    return StartDialog::Run(app_, "welcome.png", "start.png");
#else
    return game_.HasSavedGame() ? 1 : 0;
#endif
}

void GameWindows::ShowExitScreen()
{
#ifdef DRAVO_HAVE_START_SCREEN
    StartDialog::Run(app_, "exit.png", "");
#endif
}

void GameWindows::EndStartScreen()
{
#ifdef DRAVO_HAVE_START_SCREEN
    // When no such screen is open the search finds nothing, the cast gives null and the call has
    // no effect.
    if (auto* screen = dynamic_cast<StartDialog*>(wxWindow::FindWindowById(StartDialog::kDialogId)))
        screen->EndScreen();
#endif
}

wxWindow* GameWindows::CreateMainWindow()
{
    // The window's title is its name on the desktop, where the player finds the game.
    auto* dialog = new MainDlg(app_, game_, view_, hints_, help_, wxGetTranslation("Dravo Game"));
    mainDialog_ = dialog;
    // Destroy events of child windows travel up to the dialog too, so only its own may clear the
    // pointer. The handler captures this object, which must therefore outlive the dialog.
    dialog->Bind(wxEVT_DESTROY, [this, dialog](wxWindowDestroyEvent& event) {
        if (event.GetEventObject() == dialog)
            mainDialog_ = nullptr;
        event.Skip();
    });
    dialog->Show();
    return dialog;
}

void GameWindows::RelayoutMainWindow()
{
    if (mainDialog_)
        mainDialog_->ApplyLayout();
}

void GameWindows::ShowAbout(wxWindow* parent)
{
#ifdef DRAVO_HAVE_START_SCREEN
    AboutDravoGame about(parent, wxGetTranslation("About Dravo Game"), wxSize(400, 300),
                         wxString::FromUTF8(installedDataFolder_));
    about.ShowModal();
#else
    (void)parent;
#endif
}

void GameWindows::UpdateSetupCheckBoxes()
{
    if (mainDialog_ && mainDialog_->setup != nullptr)
        mainDialog_->setup->UpdateTicks();
}

void GameWindows::CycleWindowScale()
{
    if (mainDialog_)
        mainDialog_->CycleWindowScale();
}

void GameWindows::ReloadTilePictures()
{
    std::vector<wxImage>& tiles = app_.TileImages();
    tiles.clear();
    const std::string folder = game_.DataPath(false);
    // Stops at the first picture that fails to load: if 3.png is missing, the list ends with two
    // pictures even when 4.png exists.
    for (int k = 1;; ++k) {
        wxImage picture = LoadImage(folder, std::to_string(k) + ".png", false, PictureScale());
        if (!picture.IsOk())
            break;
        tiles.push_back(std::move(picture));
    }
    // Tiles without a picture would be drawn blank: say which picture is at fault. A size
    // whose data has no folder at all is drawn without pictures on purpose.
    const unsigned needed = game_.boardSize + 1;
    // Board size 5 needs six pictures; if loading stopped after three, the message names
    // DV5/4.png.
    if (tiles.size() < needed && wxDirExists(wxString::FromUTF8(folder)))
        ShowGlMessage("Problem loading 'DV" + std::to_string(game_.boardSize) + "/" +
                      std::to_string(tiles.size() + 1) + ".png'");
}

void GameWindows::PrepareContextHelp()
{
    help_.Open("ContextHelp");
    help_.page = 51;
}
