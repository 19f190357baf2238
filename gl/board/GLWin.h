#pragma once

#include "BoardEffects.h"
#include "BoardLogic.h"
#include "BoardTextures.h"
#include "KeyboardCursor.h"

#include <wx/glcanvas.h>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class Game;
namespace hint {
class HintSlot;
}

// The board canvas: draws the application's board as a torus (goal layer, tiles, covered
// cells, marks, hints and the end-of-game picture) and turns the mouse into moves. A paint
// reads the game state and the board's effects as they stand and changes neither; the
// effects advance in board_effects::Tick, which whoever drives the frames calls.
class GLWin : public wxGLCanvas {
  public:
    static constexpr int CanvasId = 10066;

    // parent: the back window of the main dialog, which then places and sizes the canvas.
    // The game, the screen's view of it and the hint slot must outlive the canvas;
    // commands are posted through the installed application services.
    GLWin(wxWindow* parent, Game& game, GameView& view, hint::HintSlot& hints);
    ~GLWin() override;

    BoardLogic& logic() { return *logic_; }
    BoardTextures& boardTextures() { return boardTextures_; }
    bool HasContext() const { return context_ != nullptr; }
    // Makes the canvas's context current; false when it cannot be yet.
    bool MakeCurrent();

    // Called at every effects tick while the music should play, to start it again when it
    // has stopped. The application sets it; by default nothing happens.
    std::function<void()> musicKeepAlive;
    // The keyboard cursor drawn over the tiles (set by the main window); the pointer moving
    // over the board hides it.
    KeyboardCursor* keyboardCursor = nullptr;

    // Builds the board textures when a new game asks for them (the context must be
    // current). Shows the failure message once.
    void BuildTexturesIfDue();
    // Draws one frame into the back buffer without swapping.
    void RenderFrame();
    // A frame in which only the hint's blink moved: draws and shows the hint's cells alone.
    // False when that cannot be done (the canvas must then be repainted whole).
    bool ShowHintAreas();

    void DrawGoalLayer();
    void DrawTiles();
    void DrawCell(int a, int c, const Colour& colour, bool tilt);
    void DrawHiddenCells();
    void DrawMarks();
    void DrawHintOverlays();
    void DrawEndOverlay();
    void DrawKeyboardCursor();

  private:
    class Host;

    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnEraseBackground(wxEraseEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnLeftDoubleClick(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnLeaveWindow(wxMouseEvent& event);

    void BindTile(int code);
    void RefreshTopWindow();

    Game& game_;
    GameView& view_;
    std::unique_ptr<Host> host_;
    std::unique_ptr<BoardLogic> logic_;
    std::unique_ptr<wxGLContext> context_;
    BoardTextures boardTextures_;
    bool swapPaced_ = false;
    wxPoint lastPointer_{-1, -1};
    // Where the board was drawn at the last whole paint (x, y, width, height in pixels),
    // and the hint's cells then: a partial frame redraws only those.
    std::array<int, 4> boardViewport_{};
    std::vector<board_effects::BoardArea> shownHintAreas_;
};
