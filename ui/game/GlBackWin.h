#pragma once

#include "GameTypes.h"
#include "MasterWindow.h"
#include "SmoothFollower.h"
#include "WindowDrag.h"

#include <wx/glcanvas.h>

#include <memory>

class AppServices;
class GlSlaveButton;
struct GameScreenState;

// The back canvas of the main dialog: draws the screen's background, fading it in after
// every texture load, hosts every panel of the game screen and turns the mouse into
// panel hovers, clicks and screen-mode changes. The board canvas is its child.
class GlBackWin : public wxGLCanvas, public MasterWindow {
  public:
    static constexpr int CanvasId = 10099;

    GlBackWin(wxWindow* parent, AppServices& app, GameScreenState& screen);
    ~GlBackWin() override;

    // Loads the application's texture set in this canvas's context when a new game (or
    // the first paint) asks for it. The board builds its textures from the pictures this
    // load decodes, so the board calls it before its own paint.
    void LoadTexturesIfDue();
    // Forces the next paint to load the textures again (a new background picture).
    void InvalidateTextures() { texturesLoaded = false; }
    // A whole repaint asks for the area outside the canvases inside (the board): the
    // toolkit would repaint them too, and they draw when they change on their own.
    void Refresh(bool eraseBackground = true, const wxRect* rect = nullptr) override;

    // Whether the canvas has shown a frame yet (the board waits for it).
    bool FirstFrameShown() const { return firstFrameShown_; }
    // Gives the canvas's own X window a background colour: between its mapping and its
    // first frame the window shows that colour rather than black.
    static void ShowColourBeforeFirstFrame(wxGLCanvas& canvas, const wxColour& colour);

    // Advances the fade-in to now; true while it still moves.
    bool TickFade(Clock now);
    // Draws only the part of the screen inside area (canvas pixels, y downwards) and shows
    // it without a whole swap; the paint log names it what. False when this cannot be
    // done here (no context yet, or a driver without partial copies): then repaint.
    bool ShowArea(const LayoutRect& area, const char* what);

    SmoothFollower fade;
    // The clock time the fade has advanced to.
    Clock fadeTick = 0;
    GlSlaveButton* matrixMenuButton = nullptr;
    GlSlaveButton* hintButton = nullptr;
    GlSlaveButton* undoButton = nullptr;
    GlSlaveButton* redoButton = nullptr;

  private:
    class CanvasCapture;

    bool MakeCurrent();
    void SetButtonTextures();
    // The program's first frame of the game screen: the background alone, at once; the
    // rest of the pictures are loaded right after it. False when it cannot be drawn.
    bool ShowBackgroundFirst();
    // Background and panels over the whole canvas, or only the panels that reach into
    // area (canvas pixels, y downwards) when one is given (a scissor then limits them).
    void DrawScene(const LayoutRect* area = nullptr);
    void OnPaint(wxPaintEvent& event);
    void OnEraseBackground(wxEraseEvent& event);
    void OnMouse(wxMouseEvent& event);

    AppServices& app_;
    GameScreenState& screen_;
    std::unique_ptr<wxGLContext> context_;
    // Loaded for a new game the board has not caught up with yet: the board's own build
    // must not make us load twice.
    bool loadedForNewGame_ = false;
    bool swapPaced_ = false;
    bool firstFrameShown_ = false;
    // A drag on the background (no panel, button or board under the pointer) moves the
    // window.
    WindowDrag windowDrag_{*this};
};
