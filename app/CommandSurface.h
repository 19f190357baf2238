#pragma once

// The side effects of commands that reach outside the game state: windows, dialogs and the
// music. The program implements it with its real windows; tests record the calls.
class CommandSurface {
  public:
    virtual ~CommandSurface() = default;
    virtual bool HasTopWindow() const = 0;
    // Asks the top window to repaint, erasing its background.
    virtual void RefreshTopWindow() = 0;
    // Refreshes the top window and repaints it at once.
    virtual void UpdateTopWindowNow() = 0;
    // Asks the top window to close (not forced).
    virtual void CloseMainWindow() = 0;
    virtual void ShowHelpContents() = 0;
    virtual void ShowAbout() = 0;
    // The setup panel's check boxes show the settings again.
    virtual void UpdateSetupCheckBoxes() = 0;
    virtual void StartMusic() = 0;
    virtual void StopMusic() = 0;
    // Hides the top window, lays the main window out again for the full-screen setting
    // and shows it.
    virtual void ApplyFullScreen() = 0;
    // The game window one scale choice larger (1, 1.5, 2 as the screen holds them), from
    // the largest back to the smallest, kept for the next run.
    virtual void CycleWindowScale() = 0;
};
