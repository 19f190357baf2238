#pragma once

class wxWindow;

// The windows the application opens and drives. The shell runs start-up, shut-down and the
// commands through this interface; the screens themselves (start screen, main game dialog,
// About dialog, setup panel) implement it. MakeAppWindows() picks the implementation.
class AppWindows {
  public:
    virtual ~AppWindows() = default;

    // The start screen in its opening form ("welcome.png" with "start.png"), modal, then
    // destroyed. Positive: continue the player's saved game; zero: a new game; negative:
    // the screen could not be shown (its message has been seen) and start-up ends.
    virtual int ShowStartScreen() = 0;
    // The closing screen ("exit.png", no second picture), modal, then destroyed.
    virtual void ShowExitScreen() = 0;
    // Ends the start or closing screen on show, if any, at once: the player asked to quit
    // from outside. The opening screen then answers negative (start-up ends).
    virtual void EndStartScreen() = 0;
    // Creates the main game window (title "MainDlg", initial size 400x300), shows it and
    // returns it. The program ends when this window is destroyed.
    virtual wxWindow* CreateMainWindow() = 0;
    // Lays the main window out again (board size or full-screen setting changed).
    virtual void RelayoutMainWindow() = 0;
    // The modal About dialog, "About Dravo Game", 400x300.
    virtual void ShowAbout(wxWindow* parent) = 0;
    // The setup panel's check boxes show the current settings again.
    virtual void UpdateSetupCheckBoxes() = 0;
    // The main window one scale choice larger, from the largest back to the smallest.
    virtual void CycleWindowScale() = 0;
    // Reloads the tile pictures "1.png", "2.png", ... of the size folder.
    virtual void ReloadTilePictures() = 0;
    // Prepares the list of context-help pages.
    virtual void PrepareContextHelp() = 0;
};
