#pragma once

#include "AppWindows.h"

#include <string>

class AppServices;
class Game;
struct GameView;
class HelpPager;
class MainDlg;
namespace hint {
class HintSlot;
}

// The windows of the game: the main game dialog with its panels, and the start, closing
// and About screens.
class GameWindows : public AppWindows {
  public:
    // installedDataFolder: where the About picture is.
    GameWindows(AppServices& app, Game& game, GameView& view, hint::HintSlot& hints,
                HelpPager& help, std::string installedDataFolder);
    ~GameWindows() override;

    int ShowStartScreen() override;
    void ShowExitScreen() override;
    void EndStartScreen() override;
    wxWindow* CreateMainWindow() override;
    void RelayoutMainWindow() override;
    void ShowAbout(wxWindow* parent) override;
    void UpdateSetupCheckBoxes() override;
    void CycleWindowScale() override;
    void ReloadTilePictures() override;
    void PrepareContextHelp() override;

    // The main dialog while it exists.
    MainDlg* mainDialog() const { return mainDialog_; }

  private:
    AppServices& app_;
    Game& game_;
    GameView& view_;
    hint::HintSlot& hints_;
    HelpPager& help_;
    std::string installedDataFolder_;
    // Not owned: the window system destroys the dialog when it closes.
    MainDlg* mainDialog_ = nullptr;
};
