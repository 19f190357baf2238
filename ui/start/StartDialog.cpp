#include "StartDialog.h"

#include "AppIcon.h"
#include "AppServices.h"
#include "DataFile.h"
#include "Game.h"
#include "GlMessage.h"
#include "GlStartWin.h"
#include "ImageFile.h"
#include "LayoutFile.h"
#include "ReleaseMemory.h"
#include "ScreenScale.h"
#include "StartupLog.h"
#include "WindowScale.h"

#include <wx/dcclient.h>
#include <wx/msgdlg.h>

#include <algorithm>

namespace {

StartDialog::MessageFunction& Messages()
{
    static StartDialog::MessageFunction function;
    return function;
}

wxImage LoadPicture(const std::string& folder, const std::string& name, double pictureScale)
{
    wxImage image = LoadImage(folder, name, true, pictureScale);
    if (!image.IsOk()) {
        StartDialog::ShowMessage("Problem loading " + name, "Message");
        throw StartDialog::LoadError("Problem loading " + name);
    }
    return image;
}

} // namespace

StartDialog::StartDialog(AppServices& app, const std::string& mainPicture,
                         const std::string& secondPicture)
    : app_(app)
{
    Game& game = app_.GetGame();
    const std::string root = game.DataPath(true);
    closingForm = secondPicture.empty();
    // A missing picture stops the screen before its window exists.
    LoadPictures(root, mainPicture, secondPicture, 1.0);
    startup_log::Mark(closingForm ? "exit-pictures" : "start-pictures");

    layout = ReadLayoutFile(
        FindDataFile(root, closingForm ? "prozori-end.dat" : "prozori-start.dat"), false);

    // The closing screen plays the music when sound effects are on, whatever the music
    // setting says: it is the last thing the player hears.
    if (closingForm && game.soundsOn)
        app_.PlaySound(SoundMusic);

    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    // Named in the task bar and the window switcher, apart from the game window.
    Create(nullptr, kDialogId,
           closingForm ? "Thank you for playing Dravo Game" : "Welcome to Dravo Game",
           wxDefaultPosition, wxSize(400, 300), wxBORDER_NONE, "dialog");
    SetIcons(DravoIcons()); // for the task bar and the window switcher
    Bind(wxEVT_PAINT, &StartDialog::OnPaint, this);
    Bind(wxEVT_ERASE_BACKGROUND, [](wxEraseEvent&) {});
    Bind(wxEVT_IDLE, [](wxIdleEvent&) {});
    Bind(wxEVT_CHAR_HOOK, &StartDialog::OnCharHook, this);
    Bind(wxEVT_CLOSE_WINDOW, &StartDialog::OnClose, this);
    Bind(wxEVT_INIT_DIALOG, [this](wxInitDialogEvent&) { canvas->SetFocus(); });

    BuildChildren();
    // The window's scale is known only once it exists: a magnified screen reads its
    // pictures again, at twice the size, before anything is drawn.
    if (TakesDoubleSize(PictureScale()))
        LoadPictures(root, mainPicture, secondPicture, PictureScale());
    Centre(wxBOTH);
    startup_log::Mark(closingForm ? "exit-window-built" : "start-window-built");
}

void StartDialog::LoadPictures(const std::string& root, const std::string& mainPicture,
                               const std::string& secondPicture, double pictureScale)
{
    mainImage = LoadPicture(root, mainPicture, pictureScale);
    if (closingForm)
        return;
    secondImage = LoadPicture(root, secondPicture, pictureScale);
    newGameImage = LoadPicture(root, "newgame.png", pictureScale);
    newGameOverImage = LoadPicture(root, "newgameover.png", pictureScale);
    lastGameImage = LoadPicture(root, "lastgame.png", pictureScale);
    lastGameOverImage = LoadPicture(root, "lastgameover.png", pictureScale);
}

StartDialog::~StartDialog() = default;

void StartDialog::SetMessageFunction(MessageFunction function)
{
    Messages() = std::move(function);
}

void StartDialog::ShowMessage(const std::string& text, const std::string& caption)
{
    if (Messages()) {
        Messages()(text, caption);
        return;
    }
    ShowMessageBox(text, caption);
}

void StartDialog::BuildChildren()
{
    canvas = new GlStartWin(*this, app_);
    // The same scale as the game window: larger on a large screen, smaller on a small one.
    const LayoutRect design = layout["size:"];
    screen_scale::ScaleLayout(layout,
                              window_scale::ForWindow(this, wxSize(design.width, design.height),
                                                      app_.GetGame().config()));
    const LayoutRect size = layout["size:"];
    SetSize(size.x, size.y, size.width, size.height);
    const wxSize client = GetClientSize();
    canvas->SetSize(0, 0, client.GetWidth(), client.GetHeight());
    SetPictureScale(client.GetWidth() * GetContentScaleFactor() / std::max(1, design.width));

    canvas->CreateLogo(layout["torus:"], closingForm ? "DV-end.png" : "DV-start.png");
    if (closingForm) {
        canvas->CreateClosingButtons(layout["www:"], layout["friend:"], layout["credits:"]);
        canvas->CreateNoticeLabel(layout["message:"], LayoutRect{});
        canvas->PaceFrames(); // the logo and the credits move
        return;
    }
    const wxSize area = canvas->GetClientSize();
    newGameButton =
        std::make_unique<GlSlaveButton>(0, area.GetWidth(), area.GetHeight(), layout["new_game:"]);
    lastGameButton =
        std::make_unique<GlSlaveButton>(1, area.GetWidth(), area.GetHeight(), layout["last_game:"]);
    canvas->CreateNameLabel(layout["name:"]);
    canvas->CreateNoticeLabel(layout["message:"], layout["last_game:"]);
    canvas->CreateNameNoticeLabel(layout["name_message:"]);
    canvas->StartVideo();
}

int StartDialog::Run(AppServices& app, const std::string& mainPicture,
                     const std::string& secondPicture)
{
    StartDialog* dialog = nullptr;
    try {
        dialog = new StartDialog(app, mainPicture, secondPicture);
    } catch (const LoadError&) {
        return -1;
    }
    const int result = dialog->ShowModal();
    // Gone at once, not at the next idle time: the game screen that follows builds its
    // pictures and textures without the start screen's still held beside them. Its freed
    // memory goes back to the system rather than waiting in the heap; after the closing
    // screen the program ends, which gives it all back.
    const bool closing = dialog->closingForm;
    delete dialog;
    if (!closing)
        ReleaseFreedMemory();
    return result;
}

void StartDialog::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
}

bool StartDialog::LeavesClosingScreen(int keyCode, bool control)
{
    switch (keyCode) {
    case WXK_ESCAPE:
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
    case WXK_SPACE:
        return !control;
    case 'Q':
        return control;
    default:
        return false;
    }
}

void StartDialog::OnCharHook(wxKeyEvent& event)
{
    // The closing screen ends on these keys as on a click, wherever the focus is in it.
    if (closingForm && LeavesClosingScreen(event.GetKeyCode(), event.ControlDown())) {
        startup_log::Mark("exit-click");
        EndScreen();
        return;
    }
    // Escape would end the dialog with the cancel id, which the application would take for
    // "last game"; the opening screen ignores it like any other key that is not part of a
    // name.
    if (event.GetKeyCode() == WXK_ESCAPE)
        return;
    event.Skip();
}

void StartDialog::EndScreen()
{
    // The opening screen ended from outside ends start-up; the closing screen just ends.
    const int result = closingForm ? 0 : -1;
    if (IsModal())
        EndModal(result);
    else
        SetReturnCode(result);
}

void StartDialog::OnClose(wxCloseEvent&)
{
    // Closed by the window manager: a new game, the same as the default choice.
    if (IsModal())
        EndModal(0);
    else
        Hide();
}
