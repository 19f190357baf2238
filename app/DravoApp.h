#pragma once

#include "AppServices.h"
#include "BadgeTextures.h"
#include "CommandSurface.h"
#include "Game.h"
#include "GameView.h"
#include "HelpPager.h"
#include "MessageBoxSink.h"
#include "PrivateDataFolder.h"
#include "StdRandom.h"
#include "SystemClock.h"
#include "TextureSet.h"

#include <wx/app.h>
#include <wx/image.h>
#include <wx/timer.h>

#include <memory>
#include <string>
#include <vector>

class AppWindows;
class AtomicFileConfig;
class CommandDispatcher;
class ConfigStoreReport;
class GLWin;
class GlCommandEvent;
class SoundBank;
class wxHtmlHelpController;
class StoreLock;

namespace hint {
class HintSlot;
}

// The application object: owns the game state, the current hint, the sounds, the
// configuration store, the help book and the single-instance lock; runs start-up and
// shut-down and receives every command of the user interface. It also holds the pictures
// and texture names the windows share, and serves them to the drawing code.
class DravoApp : public wxApp, public GameHost, public CommandSurface, public AppServices {
  public:
    DravoApp();
    ~DravoApp() override;

    bool OnInit() override;
    int OnExit() override;

    // Valid from start-up (after the settings are read) to the end of the program.
    Game& game() { return *game_; }
    hint::HintSlot& hints() { return *hints_; }
    SoundBank& sounds() { return *sounds_; }
    wxConfigBase& config();
    AppWindows& windows() { return *windows_; }
    // The page the help panel shows.
    HelpPager helpPager;
    // The folder the program is in.
    const std::string& executableFolder() const { return executableFolder_; }
    // Where the data archive, the help book and the About picture are.
    const std::string& installedDataFolder() const { return installedDataFolder_; }

    // GameHost, CommandSurface and AppServices
    void PlaySound(SoundSlot slot) override;
    Game& GetGame() override { return *game_; }
    GameView& GetView() override { return view_; }
    void PostGlCommand(int id) override;
    TextureSet& Textures() override { return textures_; }
    BadgeTextures& Badges() override { return badges_; }
    std::vector<wxImage>& TileImages() override { return tileImages_; }
    Clock Now() override { return clock_.Now(); }
    bool HasTopWindow() const override;
    void RefreshTopWindow() override;
    void UpdateTopWindowNow() override;
    void Refresh(GameChange change) override;
    void ReportMissingPicture(const std::string& file) override;
    void ReportRefusedSavedGame(const std::string& keptAs) override;
    void CloseMainWindow() override;
    // The player asked to quit from outside the game (a signal to end): end any start or
    // closing screen and close the game window; the game is saved, no closing screen shows.
    void QuitFromOutside();
    void ShowHelpContents() override;
    void ShowAbout() override;
    void UpdateSetupCheckBoxes() override;
    void StartMusic() override;
    void StopMusic() override;
    void ApplyFullScreen() override;
    void CycleWindowScale() override;

  private:
    // Takes up what the shortest-way planners have found.
    void TakePlans();
    bool plansQueued_ = false;
    void OnMenuCommand(wxCommandEvent& event);
    void OnGlCommand(GlCommandEvent& event);
    void OnChar(wxKeyEvent& event);
    std::string DataFilePath(const std::string& name) const;
    // Opens the help book, the first time the player asks for it.
    void OpenHelpBook();
    // The board canvas of the main window, while there is one.
    GLWin* Board() const;

    SystemClock clock_;
    StdRandom random_;
    std::string executableFolder_;
    std::string installedDataFolder_;
    // Keeps a second copy of the game off the settings file; outlives the store.
    std::unique_ptr<StoreLock> instanceLock_;
    std::unique_ptr<AtomicFileConfig> config_;
    // What the game screen shows of the game; it outlives the game and the hint slot, which
    // write to it.
    GameView view_;
    std::unique_ptr<Game> game_;
    std::unique_ptr<hint::HintSlot> hints_;
    std::unique_ptr<CommandDispatcher> dispatcher_;
    std::unique_ptr<SoundBank> sounds_;
    std::unique_ptr<wxHtmlHelpController> helpController_;
    std::unique_ptr<AppWindows> windows_;
    TextureSet textures_;
    BadgeTextures badges_;
    std::vector<wxImage> tileImages_;
    MessageBoxSink messages_;
    // A fresh data folder (when the usual one was not ours) goes with the program.
    PrivateDataFolder dataFolder_;
    std::unique_ptr<ConfigStoreReport> storeReport_;
    wxTimer saveTimer_;
    // Set when the game's own exit (menu, Ctrl+Q) closes the game window: only then does
    // the closing screen show. A window manager's close or a signal to end is the player
    // leaving at once, and a session that logs out does not wait for a click.
    bool ownExit_ = false;

    wxDECLARE_EVENT_TABLE();
};

wxDECLARE_APP(DravoApp);
