#include "GlBackWin.h"

#include "AppServices.h"
#include "BackWinMouse.h"
#include "Game.h"
#include "GameScreenState.h"
#include "GlDraw.h"
#include "GlSlaveButton.h"
#include "TextureSet.h"

#include <wx/dcclient.h>

#include <GL/gl.h>

class GlBackWin::CanvasCapture : public BackWinMouse::MouseCapture {
  public:
    explicit CanvasCapture(wxWindow& window) : window_(window) {}
    void Take() override
    {
        if (!window_.HasCapture())
            window_.CaptureMouse();
    }
    void Let() override
    {
        if (window_.HasCapture())
            window_.ReleaseMouse();
    }
    bool Held() const override { return window_.HasCapture(); }

  private:
    wxWindow& window_;
};

GlBackWin::GlBackWin(wxWindow* parent, GameScreenState& screen)
    : wxGLCanvas(parent, CanvasId, nullptr, wxDefaultPosition, wxDefaultSize, 0, "GLCanvas"),
      screen_(screen), context_(std::make_unique<wxGLContext>(this))
{
    if (!context_->IsOK())
        context_.reset();
    fade.reset(0.0, App().Now());
    Bind(wxEVT_PAINT, &GlBackWin::OnPaint, this);
    Bind(wxEVT_ERASE_BACKGROUND, &GlBackWin::OnEraseBackground, this);
    for (const wxEventTypeTag<wxMouseEvent>& type :
         {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_LEFT_DCLICK, wxEVT_MIDDLE_DOWN, wxEVT_MIDDLE_UP,
          wxEVT_MIDDLE_DCLICK, wxEVT_RIGHT_DOWN, wxEVT_RIGHT_UP, wxEVT_RIGHT_DCLICK, wxEVT_MOTION,
          wxEVT_ENTER_WINDOW, wxEVT_LEAVE_WINDOW, wxEVT_MOUSEWHEEL})
        Bind(type, &GlBackWin::OnMouse, this);
}

GlBackWin::~GlBackWin()
{
    if (HasCapture())
        ReleaseMouse();
}

bool GlBackWin::MakeCurrent()
{
    if (!context_ || !IsShownOnScreen())
        return false;
    return SetCurrent(*context_);
}

void GlBackWin::SetButtonTextures()
{
    const TextureSet& textures = App().Textures();
    if (matrixMenuButton != nullptr)
        matrixMenuButton->hoverTexture = textures.Name("MatrixMenu.png");
    if (hintButton != nullptr) {
        hintButton->normalTexture = 0;
        hintButton->hoverTexture = textures.Name("hint-selected.png");
    }
    if (undoButton != nullptr) {
        undoButton->normalTexture = textures.Name("undo0.png");
        undoButton->hoverTexture = textures.Name("undo1.png");
    }
    if (redoButton != nullptr) {
        redoButton->normalTexture = textures.Name("redo0.png");
        redoButton->hoverTexture = textures.Name("Redo1.png");
    }
}

void GlBackWin::LoadTexturesIfDue()
{
    const Game& game = App().GetGame();
    if (game.glReady)
        loadedForNewGame_ = false;
    else if (!loadedForNewGame_)
        texturesLoaded = false;
    if (texturesLoaded || !MakeCurrent())
        return;
    fade.reset(0.0, App().Now());
    texturesLoaded = App().Textures().Load(*this);
    loadedForNewGame_ = texturesLoaded && !game.glReady;
    SetButtonTextures();
}

void GlBackWin::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    if (!MakeCurrent())
        return;
    LoadTexturesIfDue();
    MakeCurrent();
    const double alpha = fade.advance(1.0, App().Now());

    const wxSize size = GetClientSize() * GetContentScaleFactor();
    glViewport(0, 0, size.x, size.y);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0.0, 1.0, 0.0, 1.0, -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_DEPTH_TEST);
    glClear(GL_COLOR_BUFFER_BIT);
    DrawFullQuad(backgroundTexture, alpha);
    DrawSlaves();
    SwapBuffers();
}

void GlBackWin::OnEraseBackground(wxEraseEvent&) {}

void GlBackWin::OnMouse(wxMouseEvent& event)
{
    event.Skip();
    BackWinMouse::Event input;
    input.x = event.GetX();
    input.y = event.GetY();
    input.leftDown = event.LeftDown();
    input.leftUp = event.LeftUp();
    CanvasCapture capture(*this);
    if (BackWinMouse::Handle(*this, screen_, matrixMenuButton, input, capture))
        Refresh(false);
}
