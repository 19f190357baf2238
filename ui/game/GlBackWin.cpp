#include "GlBackWin.h"

#include "AppServices.h"
#include "BackWinMouse.h"
#include "FollowerStep.h"
#include "Game.h"
#include "GameScreenState.h"
#include "GameView.h"
#include "GlDraw.h"
#include "GlSlaveButton.h"
#include "ImageFile.h"
#include "PaintLog.h"
#include "RefreshWithChildren.h"
#include "ScreenScale.h"
#include "StartupLog.h"
#include "SwapPacing.h"
#include "TextureSet.h"
#include "TextureUpload.h"

#include <wx/dcclient.h>
#include <wx/utils.h>

#include <wx/region.h>

#include <GL/gl.h>
#include <dlfcn.h>

#include <algorithm>
#include <vector>

namespace {

constexpr Clock StepMilliseconds = 10;

// What the pointer can change on this canvas: the screen mode, the pop-up menu and the
// lit panels (the pointer lets the keys' pick go). A mouse event repaints only when it
// changed one of them.
std::vector<int> PointerState(const MasterWindow& host, const GameView& view,
                              const GameScreenState& screen)
{
    std::vector<int> state{view.screenMode, screen.menuOpen ? 1 : 0};
    for (const auto& slave : host.slaves)
        state.push_back(slave->Lit() ? 1 : 0);
    return state;
}

} // namespace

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

GlBackWin::GlBackWin(wxWindow* parent, AppServices& app, GameScreenState& screen)
    : wxGLCanvas(parent, CanvasId, nullptr, wxDefaultPosition, wxDefaultSize, 0, "GLCanvas"),
      app_(app), screen_(screen), context_(std::make_unique<wxGLContext>(this))
{
    if (!context_->IsOK())
        context_.reset();
    ShowColourBeforeFirstFrame(*this, parent->GetBackgroundColour());
    fadeTick = app_.Now();
    fade.reset(0.0, fadeTick);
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

void GlBackWin::ShowColourBeforeFirstFrame(wxGLCanvas& canvas, const wxColour& colour)
{
    // The window system shows a window it has just mapped in its background, which is
    // none here (black) until the first swap: the desktop's window colour is what any other
    // window shows before it has drawn. The toolkit keeps each window's background and
    // puts it back after switching it off for a moment, so it is given through the toolkit
    // (looked up at run time: the toolkit's headers are not needed for one call).
    canvas.Bind(wxEVT_CREATE, [&canvas, colour](wxWindowCreateEvent& event) {
        event.Skip();
        using SetBackground = void (*)(GdkWindow*, const double* rgba);
        using WindowOf = GdkWindow* (*)(void* widget);
        static const auto setBackground =
            reinterpret_cast<SetBackground>(dlsym(RTLD_DEFAULT, "gdk_window_set_background_rgba"));
        static const auto windowOf =
            reinterpret_cast<WindowOf>(dlsym(RTLD_DEFAULT, "gtk_widget_get_window"));
        if (setBackground == nullptr || windowOf == nullptr)
            return;
        const double rgba[4] = {colour.Red() / 255.0, colour.Green() / 255.0, colour.Blue() / 255.0,
                                1.0};
        // The canvas and the top-level window it lies in.
        for (GdkWindow* window :
             {canvas.GTKGetDrawingWindow(), windowOf(wxGetTopLevelParent(&canvas)->GetHandle())})
            if (window != nullptr)
                setBackground(window, rgba);
    });
}

void GlBackWin::SetButtonTextures()
{
    const TextureSet& textures = app_.Textures();
    // The choices show all the while their card is open: under the pointer, or opened by
    // its key with the pointer elsewhere.
    if (matrixMenuButton != nullptr) {
        matrixMenuButton->normalTexture = textures.Name("MatrixMenu.png");
        matrixMenuButton->hoverTexture = matrixMenuButton->normalTexture;
    }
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
    const GameView& view = app_.GetView();
    if (view.glReady)
        loadedForNewGame_ = false;
    else if (!loadedForNewGame_)
        texturesLoaded = false;
    if (texturesLoaded || !MakeCurrent())
        return;
    fadeTick = app_.Now();
    // The program's first game screen appears with its background; later loads fade it in.
    fade.reset(app_.Textures().firstLoad ? 1.0 : 0.0, fadeTick);
    startup_log::Mark("back-textures-begin");
    texturesLoaded = app_.Textures().Load(*this);
    startup_log::Mark("back-textures-end");
    loadedForNewGame_ = texturesLoaded && !view.glReady;
    if (texturesLoaded) {
        // The textures hold these pictures now; later loads read the background again.
        backgroundImage.reset();
        app_.Textures().ReleaseUploadedPictures();
    }
    SetButtonTextures();
}

bool GlBackWin::TickFade(Clock now)
{
    bool moving = !RestsOn(fade, 1.0);
    if (!moving)
        fadeTick = now;
    while (moving && fadeTick + StepMilliseconds <= now) {
        fadeTick += StepMilliseconds;
        moving = FollowTarget(fade, 1.0, StepMilliseconds / 1000.0);
    }
    return moving;
}

void GlBackWin::DrawScene(const LayoutRect* area)
{
    deviceScale = GetContentScaleFactor();
    const wxSize size = GetClientSize() * deviceScale;
    glViewport(0, 0, size.x, size.y);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0.0, 1.0, 0.0, 1.0, -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_DEPTH_TEST);
    glClear(GL_COLOR_BUFFER_BIT);
    DrawFullQuad(backgroundTexture, fade.output());
    if (area == nullptr) {
        DrawSlaves();
        return;
    }
    // Only the panels that reach into the area: the others would draw nothing there.
    for (const auto& slave : slaves) {
        const LayoutRect& r = slave->rect;
        if (r.x < area->x + area->width && area->x < r.x + r.width &&
            r.y < area->y + area->height && area->y < r.y + r.height)
            slave->Render();
    }
}

bool GlBackWin::ShowBackgroundFirst()
{
    if (!backgroundImage) {
        wxImage picture =
            LoadImage(app_.GetGame().DataPath(false), "background.png", true, PictureScale());
        if (!picture.IsOk())
            return false; // the whole load says what is wrong
        // Kept for the load that follows, which then need not read it again.
        backgroundImage = std::make_shared<wxImage>(std::move(picture));
    }
    if (backgroundTexture == 0)
        glGenTextures(1, &backgroundTexture);
    if (!UploadTexture(*backgroundImage, backgroundTexture, TextureFormat::RGB))
        return false;
    const wxSize size = GetClientSize() * GetContentScaleFactor();
    glViewport(0, 0, size.x, size.y);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0.0, 1.0, 0.0, 1.0, -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_DEPTH_TEST);
    glClear(GL_COLOR_BUFFER_BIT);
    DrawFullQuad(backgroundTexture, 1.0);
    SwapBuffers();
    return true;
}

void GlBackWin::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    if (!MakeCurrent())
        return;
    if (!swapPaced_) {
        swap_pacing::PaceSwaps();
        swapPaced_ = true;
    }
    paint_log::Note("back");
    if (!firstFrameShown_) {
        firstFrameShown_ = true;
        if (!texturesLoaded && app_.Textures().firstLoad && ShowBackgroundFirst()) {
            startup_log::Mark("back-first-swap");
            CallAfter([this] {
                LoadTexturesIfDue();
                RefreshWithChildren(this);
            });
            return;
        }
    }
    LoadTexturesIfDue();
    MakeCurrent();
    DrawScene();
    SwapBuffers();
    startup_log::MarkOnce("back-first-whole-swap");
}

bool GlBackWin::ShowArea(const LayoutRect& area, const char* what)
{
    if (!texturesLoaded || area.width <= 0 || area.height <= 0 || !MakeCurrent())
        return false;
    const double scale = GetContentScaleFactor();
    const wxSize logical = GetClientSize();
    const wxSize size = logical * scale;
    // The panels' viewports sit a pixel off the exact flip: take a margin. The area is in
    // logical pixels; the scissor and the copy are in the back buffer's device pixels.
    const LayoutRect vp = screen_scale::DeviceViewport(area, logical.y, scale);
    const int margin2 = screen_scale::ToDevice(2, scale);
    const int x0 = std::max(0, vp.x - margin2);
    const int y0 = std::max(0, vp.y - margin2);
    const int x1 = std::min(size.x, vp.x + vp.width + margin2);
    const int y1 = std::min(size.y, vp.y + vp.height + margin2);
    if (x1 <= x0 || y1 <= y0)
        return false;
    glEnable(GL_SCISSOR_TEST);
    glScissor(x0, y0, x1 - x0, y1 - y0);
    // The margin in canvas pixels, y downwards.
    const LayoutRect margin{area.x - 2, area.y - 2, area.width + 4, area.height + 4};
    DrawScene(&margin);
    glDisable(GL_SCISSOR_TEST);
    glFlush();
    if (!swap_pacing::ShowRectangle(x0, y0, x1 - x0, y1 - y0))
        return false;
    paint_log::Note(what);
    return true;
}

void GlBackWin::Refresh(bool eraseBackground, const wxRect* rect)
{
    if (rect != nullptr) {
        wxGLCanvas::Refresh(eraseBackground, rect);
        return;
    }
    wxRegion area(wxRect(wxPoint(0, 0), GetClientSize()));
    for (const wxWindow* child : GetChildren())
        if (child->IsShown())
            area.Subtract(child->GetRect());
    for (wxRegionIterator it(area); it; ++it) {
        const wxRect r = it.GetRect();
        wxGLCanvas::Refresh(eraseBackground, &r);
    }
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
    const std::vector<int> before = PointerState(*this, app_.GetView(), screen_);
    const bool onPanel = BackWinMouse::Handle(*this, screen_, matrixMenuButton, input, capture);
    if (input.leftDown && !onPanel)
        windowDrag_.Press(wxGetMousePosition());
    else if (event.Dragging() && event.LeftIsDown())
        windowDrag_.Motion(wxGetMousePosition());
    if (input.leftUp)
        windowDrag_.Release();
    if (input.leftDown || input.leftUp || PointerState(*this, app_.GetView(), screen_) != before)
        Refresh(false);
}
