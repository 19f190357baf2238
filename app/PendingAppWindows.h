#pragma once

#include "AppWindows.h"

// Stands in while the game's screens are being built: no start screen (a new game for the
// unnamed player), no closing screen, no About dialog, and a plain frame in place of the
// main game dialog saying so. To be replaced by the real screens.
class PendingAppWindows : public AppWindows {
  public:
    int ShowStartScreen() override { return 0; }
    void ShowExitScreen() override {}
    void EndStartScreen() override {}
    wxWindow* CreateMainWindow() override;
    void RelayoutMainWindow() override {}
    void ShowAbout(wxWindow*) override {}
    void UpdateSetupCheckBoxes() override {}
    void CycleWindowScale() override {}
    void ReloadTilePictures() override {}
    void PrepareContextHelp() override {}
};
