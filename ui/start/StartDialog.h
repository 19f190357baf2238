#pragma once

#include "GlSlaveButton.h"
#include "LayoutMap.h"

#include <wx/dialog.h>
#include <wx/image.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

class AppServices;
class GlStartWin;

// The borderless modal start screen. With a second picture it is the opening form (intro
// video, name entry, new or last game: the modal result is 0 for a new game, 1 for the
// last one); without one it is the closing form (credits and links; the result is 0).
class StartDialog : public wxDialog {
  public:
    // A picture of the dialog could not be loaded; the player has seen the message.
    class LoadError : public std::runtime_error {
      public:
        using std::runtime_error::runtime_error;
    };

    static constexpr int kDialogId = 10000;
    static constexpr int kCanvasId = 10002;

    // Pictures are files of the root data folder. Shows "Problem loading <name>" and
    // throws LoadError when one of them is not a valid picture.
    StartDialog(AppServices& app, const std::string& mainPicture, const std::string& secondPicture);
    ~StartDialog() override;

    // Builds the dialog, shows it modally and destroys it. Returns the modal result, or
    // -1 when the dialog could not be built (the player has seen why).
    static int Run(AppServices& app, const std::string& mainPicture,
                   const std::string& secondPicture);

    // Shows a message to the player (text, caption): a modal box, centred, with OK. Tests
    // install a recorder; an empty function restores the box.
    using MessageFunction =
        std::function<void(const std::string& text, const std::string& caption)>;
    static void SetMessageFunction(MessageFunction function);
    static void ShowMessage(const std::string& text, const std::string& caption);

    // The keys that leave the closing screen, as a click does: Escape, Enter, Space and
    // Ctrl+Q (toolkit key codes, letters upper case).
    static bool LeavesClosingScreen(int keyCode, bool control);

    // Ends the screen at once, for a program asked to quit from outside: the closing screen
    // as after a click, the opening one with the result -1 (start-up ends).
    void EndScreen();

    LayoutMap layout;
    wxImage mainImage;
    wxImage secondImage;
    wxImage newGameImage;
    wxImage lastGameImage;
    wxImage newGameOverImage;
    wxImage lastGameOverImage;
    GlStartWin* canvas = nullptr;
    bool closingForm = true;
    std::unique_ptr<GlSlaveButton> newGameButton;
    std::unique_ptr<GlSlaveButton> lastGameButton;

  private:
    // The application's services (the game, its sounds), for this screen and its canvas.
    AppServices& app_;

    void LoadPictures(const std::string& root, const std::string& mainPicture,
                      const std::string& secondPicture, double pictureScale);
    void BuildChildren();
    void OnPaint(wxPaintEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void OnClose(wxCloseEvent& event);
};
