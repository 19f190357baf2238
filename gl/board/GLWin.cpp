/*
 * Draws the board with OpenGL in a wxWidgets canvas and passes mouse events to the board logic,
 * which calls back through Host for capture, refreshes and commands. A paint makes the context
 * current, builds the textures if they are due, draws the passes from back to front and swaps. It
 * then remembers the viewport and the hint's areas, so that ShowHintAreas can later redraw those
 * rectangles alone. Drawing needs the context current, and passes share OpenGL's state, so each
 * sets the blending, texture and colour it relies on.
 */
#include "GLWin.h"

#include "AppServices.h"
#include "BoardEffects.h"
#include "BoardHost.h"
#include "Game.h"
#include "GlDraw.h"
#include "GlMessage.h"
#include "HintArrowDraw.h"
#include "HintSlot.h"
#include "PaintLog.h"
#include "RefreshWithChildren.h"
#include "ReleaseMemory.h"
#include "StartupLog.h"
#include "SwapPacing.h"

#include <wx/config.h>
#include <wx/dcclient.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <string>

// The window-system side of the board logic.
class GLWin::Host : public BoardHost {
  public:
    explicit Host(GLWin& canvas) : canvas_(canvas) {}
    void CaptureMouse() override
    {
        // wxWidgets keeps a stack of captures, so capturing twice would need two releases; the
        // check keeps it to one. ReleaseMouse has the matching check because wxWidgets asserts on
        // a release without a capture.
        if (!canvas_.HasCapture())
            canvas_.CaptureMouse();
    }
    void ReleaseMouse() override
    {
        if (canvas_.HasCapture())
            canvas_.ReleaseMouse();
    }
    bool HasCapture() const override { return canvas_.HasCapture(); }
    bool PointerInside() const override
    {
        // Asks for the pointer's position at this moment rather than that of an event, so it can
        // be called from anywhere; the position comes in screen coordinates and must be converted
        // first.
        return canvas_.GetClientRect().Contains(canvas_.ScreenToClient(wxGetMousePosition()));
    }
    void RefreshCanvas() override { canvas_.Refresh(false); }
    void RefreshTopWindow() override { canvas_.RefreshTopWindow(); }
    void UpdateTopWindowUI() override
    {
        if (wxWindow* top = wxGetTopLevelParent(&canvas_))
            top->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    }
    void PostCommand(int id) override
    {
        if (HasAppServices())
            App().PostGlCommand(id);
    }
    void KeepMusicPlaying() override
    {
        if (canvas_.musicKeepAlive)
            canvas_.musicKeepAlive();
    }

  private:
    GLWin& canvas_;
};

// The logic takes the host by reference, so host_ must be built before logic_; the order of the
// members in the class settles this, not the order of this list.
GLWin::GLWin(wxWindow* parent, Game& game, GameView& view, hint::HintSlot& hints)
    : wxGLCanvas(parent, CanvasId, nullptr, wxPoint(50, 100), wxSize(400, 400),
                 wxSUNKEN_BORDER | wxFULL_REPAINT_ON_RESIZE, "GLCanvas"),
      game_(game), view_(view), host_(std::make_unique<Host>(*this)),
      logic_(std::make_unique<BoardLogic>(game, view, hints, *host_)),
      context_(std::make_unique<wxGLContext>(this))
{
    // A context that failed is dropped, so a null context_ is the one sign of failure: HasContext
    // and MakeCurrent both test for it.
    if (!context_->IsOK())
        context_.reset();
    const wxSize size = GetClientSize();
    logic_->SetClientSize(size.x, size.y);
    Bind(wxEVT_SIZE, &GLWin::OnSize, this);
    Bind(wxEVT_PAINT, &GLWin::OnPaint, this);
    Bind(wxEVT_ERASE_BACKGROUND, &GLWin::OnEraseBackground, this);
    Bind(wxEVT_LEFT_DOWN, &GLWin::OnLeftDown, this);
    Bind(wxEVT_LEFT_DCLICK, &GLWin::OnLeftDoubleClick, this);
    Bind(wxEVT_LEFT_UP, &GLWin::OnLeftUp, this);
    Bind(wxEVT_MOTION, &GLWin::OnMotion, this);
    Bind(wxEVT_LEAVE_WINDOW, &GLWin::OnLeaveWindow, this);
}

GLWin::~GLWin()
{
    // A window must not be destroyed while it holds the mouse capture, so it is given up first.
    if (HasCapture())
        ReleaseMouse();
    // Texture names belong to the context, so they can be deleted only while it is current. The
    // context itself goes later, with the members.
    if (MakeCurrent())
        boardTextures_.Release();
}

bool GLWin::MakeCurrent()
{
    // wxWidgets allows SetCurrent only on a window that is really on screen, so a hidden canvas
    // answers false, and callers skip their OpenGL work.
    if (!context_ || !IsShownOnScreen())
        return false;
    return SetCurrent(*context_);
}

void GLWin::RefreshTopWindow()
{
    // The screen draws only when asked: the window and every canvas inside it.
    if (wxWindow* top = wxGetTopLevelParent(this))
        RefreshWithChildren(top);
}

// ------------------------------------------------------------------ paint and size

void GLWin::OnPaint(wxPaintEvent&)
{
    // The window system wants the paint context even when nothing is drawn.
    wxPaintDC dc(this);
    if (GetParent() != nullptr && !GetParent()->IsShown())
        return;
    if (!MakeCurrent())
        return;
    // Done once per canvas, and only here, because it comes after the context has been made
    // current.
    if (!swapPaced_) {
        swap_pacing::PaceSwaps();
        swapPaced_ = true;
    }
    paint_log::Note("board");
    // Must be read before BuildTexturesIfDue, which sets glReady; afterwards the first frame of a
    // new game could not be told from the others.
    const bool building = !view_.glReady;
    BuildTexturesIfDue();
    startup_log::MarkOnce("board-textures");
    RenderFrame();
    SwapBuffers();
    startup_log::MarkOnce("board-first-swap");
    if (building)
        // The pictures decoded for the textures and the driver's work for the first frame
        // of a new game leave free heap behind: give it back.
        ReleaseFreedMemory();
    // RenderFrame leaves the inset viewport of the board set, so this reads the very rectangle
    // that the areas in board coordinates map onto.
    glGetIntegerv(GL_VIEWPORT, boardViewport_.data());
    shownHintAreas_ = board_effects::HintAreas(*logic_);
}

bool GLWin::ShowHintAreas()
{
    // Each false return happens with nothing shown or only some of the rectangles shown, so the
    // caller can always answer it with a full repaint.
    if (!view_.glReady || !logic_->texturesOk || !MakeCurrent())
        return false;
    // The arrow must stand where the last whole frame drew it.
    const std::vector<board_effects::BoardArea> areas = board_effects::HintAreas(*logic_);
    if (areas.empty() || areas != shownHintAreas_)
        return false;
    const wxSize size = GetClientSize() * GetContentScaleFactor();
    const auto [vx, vy, vw, vh] = boardViewport_;
    // The viewport is all zeros until the first whole paint, so there is nothing to map onto yet.
    if (vw <= 0 || vh <= 0)
        return false;
    // A margin of a few pixels takes in what the arrow's edges blend into.
    const int margin = static_cast<int>(std::ceil(3 * GetContentScaleFactor()));
    std::vector<std::array<int, 4>> rects;
    for (const board_effects::BoardArea& a : areas) {
        // Maps board coordinates from -1 to 1 onto pixels, rounding outwards and clamping to the
        // canvas. With vx = 5, vw = 400 and a margin of 3, an area from -0.5 to 0.0 starts at 5 +
        // 100 - 3 = 102 and ends at 5 + 200 + 3 = 208, so the rectangle is 106 wide.
        const int x0 =
            std::max(0, static_cast<int>(std::floor(vx + (a.x0 + 1.0) / 2.0 * vw)) - margin);
        const int y0 =
            std::max(0, static_cast<int>(std::floor(vy + (a.y0 + 1.0) / 2.0 * vh)) - margin);
        const int x1 =
            std::min(size.x, static_cast<int>(std::ceil(vx + (a.x1 + 1.0) / 2.0 * vw)) + margin);
        const int y1 =
            std::min(size.y, static_cast<int>(std::ceil(vy + (a.y1 + 1.0) / 2.0 * vh)) + margin);
        if (x1 > x0 && y1 > y0)
            rects.push_back({x0, y0, x1 - x0, y1 - y0});
    }
    if (rects.empty())
        return false;
    // Each rectangle is drawn whole again, so nothing depends on what the back buffer held.
    glEnable(GL_SCISSOR_TEST);
    for (const auto& [x, y, w, h] : rects) {
        // The scissor limits both the clear and the drawing in RenderFrame, so the whole scene can
        // be issued for each rectangle without touching pixels outside it.
        glScissor(x, y, w, h);
        RenderFrame();
    }
    // Must be off again before returning, or the next whole frame would be cut down to the last
    // rectangle.
    glDisable(GL_SCISSOR_TEST);
    glFlush();
    for (const auto& [x, y, w, h] : rects)
        if (!swap_pacing::ShowRectangle(x, y, w, h))
            return false;
    paint_log::Note("hint");
    return true;
}

void GLWin::BuildTexturesIfDue()
{
    // glReady doubles as the request: while it is false the textures are due, and once it is set
    // this returns at once on every paint.
    if (view_.glReady)
        return;
    logic_->texturesOk = HasAppServices() && boardTextures_.Build();
    // Set even after a failure: the build is tried again only after the next new game.
    view_.glReady = true;
    if (!logic_->texturesOk) {
        // The message says so: once it is closed, end the way the menu's exit does, saving
        // the game (the canvas may be gone by then; the application is not).
        ShowGlMessage("Unable to initialize OpenGL\n quitting.", [] {
            if (HasAppServices())
                App().PostGlCommand(ExitGameCommandId);
        });
    }
}

void GLWin::RenderFrame()
{
    // Window sizes are in logical units and OpenGL wants physical pixels, so on a scaled screen
    // both must be multiplied by the content scale.
    const wxSize size = GetClientSize() * GetContentScaleFactor();
    const int w = size.x;
    const int h = size.y;
    glViewport(0, 0, w, h);
    const Colour& bg = logic_->backgroundColour;
    glClearColor(bg.r / 255.0f, bg.g / 255.0f, bg.b / 255.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_DEPTH_TEST);
    // A border that shows only the background. At scale 1 a canvas 400 pixels wide leaves a board
    // 390 wide. Since the projection is the identity, whatever lies outside -1 to 1 is clipped at
    // the board's edge, which lets the passes draw copies beyond it.
    const int inset = static_cast<int>(5 * GetContentScaleFactor());
    glViewport(inset, inset, w - 2 * inset, h - 2 * inset);
    // With the depth test off, the order of the calls is the order of the layers: the goal lies
    // under the tiles, and marks, hints and cursor go over them.
    DrawGoalLayer();
    DrawTiles();
    DrawHiddenCells();
    DrawMarks();
    DrawHintOverlays();
    DrawKeyboardCursor();
    if (game_.won)
        DrawEndOverlay();
}

void GLWin::OnSize(wxSizeEvent& event)
{
    const wxSize client = GetClientSize();
    logic_->SetClientSize(client.x, client.y);
    // Every write replaces and syncs the whole file: write only a size that changed.
    const std::string prefix = "DV" + std::to_string(logic_->N()) + "/";
    wxConfigBase& config = game_.config();
    bool changed = false;
    // Writes a value only if the key is missing or holds another number, and notes that a flush is
    // needed. Repeated size events with the same size therefore leave the file alone.
    const auto keep = [&](const std::string& key, long value) {
        const wxString name = wxString::FromUTF8(prefix + key);
        long stored = 0;
        if (config.Read(name, &stored) && stored == value)
            return;
        config.Write(name, value);
        changed = true;
    };
    // What is stored is the size of the whole window with its border, from the event, whereas the
    // logic above was given the client area, which the mouse positions refer to.
    keep("width", event.GetSize().x);
    keep("height", event.GetSize().y);
    if (changed)
        config.Flush();
    if (MakeCurrent()) {
        const wxSize px = client * GetContentScaleFactor();
        glViewport(0, 0, px.x, px.y);
    }
    Refresh(true);
    event.Skip();
}

// Left empty so that the system does not paint a background first: each frame clears and fills the
// canvas itself, and an erase in between would flicker.
void GLWin::OnEraseBackground(wxEraseEvent&) {}

// ------------------------------------------------------------------ drawing passes

void GLWin::BindTile(int code)
{
    // A code outside the table binds texture 0, OpenGL's default texture, instead of reading past
    // the end.
    const auto& tiles = boardTextures_.tiles;
    const TextureName name =
        code >= 0 && static_cast<std::size_t>(code) < tiles.size() ? tiles[code] : 0;
    glBindTexture(GL_TEXTURE_2D, name);
}

// Draws the goal as coloured squares beneath the tiles, using one picture for all of them: with
// GL_MODULATE the texture is multiplied by the colour of the goal's code. One extra ring of cells
// around the board fills the gaps that an offset opens at the edges.
void GLWin::DrawGoalLayer()
{
    const int n = logic_->N();
    const double s = logic_->CellSide();
    const DragShifts d = logic_->Shifts();
    const Matrix goal = logic_->AlignedGoal();
    glDisable(GL_BLEND);
    glEnable(GL_TEXTURE_2D);
    BindTile(0);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    const bool unshift = d.UnshiftPositions();
    for (int a = d.rowShift - 1; a <= d.rowShift + n; ++a) {
        for (int c = -d.colShift - 1; c <= n - d.colShift; ++c) {
            // When the shifts ask for it, the loop's shift is taken out again. With n = 5 and
            // rowShift = 2, a runs from 1 to 7 and pa from -1 to 5, so the ring still surrounds
            // the visible board.
            const int pa = unshift ? a - d.rowShift : a;
            const int pc = unshift ? c + d.colShift : c;
            // pa counts rows from the bottom, as OpenGL's y does, while the matrix counts from the
            // top: for n = 5, pa = 0 reads row 4.
            const Colour colour = ColourOfCode(game_.colourTable,
                                               goal.at(WrapIndex(n - 1 - pa, n), WrapIndex(pc, n)));
            glColor3ub(colour.r, colour.g, colour.b);
            glPushMatrix();
            glTranslated(pc * s - 1.0 + d.goalOffsetX, pa * s - 1.0 + d.goalOffsetY, 0.0);
            DrawTileQuad(s, 0.0);
            glPopMatrix();
        }
    }
}

// Draws one square with whatever texture is bound, so the caller must bind it first. Here a counts
// rows from the bottom; a and c may lie outside the board, since the effect is looked up at the
// wrapped position.
void GLWin::DrawCell(int a, int c, const Colour& colour, bool tilt)
{
    const int n = logic_->N();
    const double s = logic_->CellSide();
    glPushMatrix();
    glTranslated(c * s - 1.0 + logic_->CellOffsetX(a, c), a * s - 1.0 + logic_->CellOffsetY(a, c),
                 0.0);
    if (tilt && !view_.cellEffects.empty()) {
        const auto& effect = view_.cellEffects[static_cast<std::size_t>(WrapIndex(a, n))]
                                              [static_cast<std::size_t>(WrapIndex(c, n))];
        // OpenGL applies the last transformation first: the square's centre is moved to the
        // origin, turned there and moved back. Without the two shifts it would swing around its
        // corner.
        glTranslated(s / 2, s / 2, 0.0);
        glRotated(effect.tilt.output(), 0.0, 0.0, 1.0);
        glTranslated(-s / 2, -s / 2, 0.0);
    }
    glColor3ub(colour.r, colour.g, colour.b);
    DrawTileQuad(s, 0.0);
    glPopMatrix();
}

void GLWin::DrawTiles()
{
    const int n = logic_->N();
    const double s = logic_->CellSide();
    const Colour white{255, 255, 255, 255};
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_TEXTURE_2D);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    const Matrix& board = game_.board;
    // The effects are indexed by board cell, so they are used only when their table has as many
    // rows as the board; otherwise the tiles are drawn without tilt or spin.
    const bool haveEffects = static_cast<int>(view_.cellEffects.size()) == n;

    // With both drags present the board moves in both directions at once, so the shifted range of
    // cells is drawn with one extra ring, and the spins of the branch below are left out.
    if (logic_->rowDrag && logic_->columnDrag) {
        const DragShifts d = logic_->Shifts();
        for (int a = d.rowShift - 1; a <= d.rowShift + n; ++a) {
            for (int c = -d.colShift - 1; c <= n - d.colShift; ++c) {
                const int code = board.at(WrapIndex(n - 1 - a, n), WrapIndex(c, n));
                if (code == 0)
                    glBindTexture(GL_TEXTURE_2D, boardTextures_.Name("yyng.png"));
                else
                    BindTile(code);
                DrawCell(a, c, white, !game_.tileAnimationOff && haveEffects);
            }
        }
        return;
    }

    const int face = board_effects::YinYangFace(view_.pathEffect);
    const double turn = view_.pathEffect.follower.output();
    for (int a = -1; a <= n; ++a) {
        for (int c = -1; c <= n; ++c) {
            const CellPlacement p = logic_->Placement(a, c);
            const bool inside = a >= 0 && a < n && c >= 0 && c < n;
            // The ring around the board matters only when a sliding line brings one of its cells
            // into view; one without an offset would lie wholly outside.
            if (p.xoff == 0.0 && p.yoff == 0.0 && !inside)
                continue;
            // A running spin shows the pairs it has not crossed yet where they were.
            const int code = logic_->ShownCode(n - 1 - p.pa, p.pc);
            // The tile with code 0 has its own pictures: a face from the path effect if there is
            // one (0 or more), otherwise the standing picture.
            if (code == 0) {
                if (face >= 0)
                    BindTile(face);
                else
                    glBindTexture(GL_TEXTURE_2D, boardTextures_.Name("yyng.png"));
            } else {
                BindTile(code);
            }
            glPushMatrix();
            glTranslated(p.pc * s - 1.0 + p.xoff, p.pa * s - 1.0 + p.yoff, 0.0);
            glTranslated(s / 2, s / 2, 0.0);
            if (haveEffects) {
                const auto& e = view_.cellEffects[static_cast<std::size_t>(WrapIndex(p.pa, n))]
                                                 [static_cast<std::size_t>(WrapIndex(p.pc, n))];
                glRotated(e.tilt.output(), 0.0, 0.0, 1.0);
                // After the tilt in the plane of the board, this turns the tile about its upright
                // axis. The tile with code 0 follows the path effect's turn, the others their own
                // cell's spin.
                glRotated(code == 0 ? turn : e.spin.output(), 0.0, 1.0, 0.0);
            }
            glTranslated(-s / 2, -s / 2, 0.0);
            glColor3ub(255, 255, 255);
            DrawTileQuad(s, code == 0 ? turn : 0.0);
            glPopMatrix();
        }
    }
}

void GLWin::DrawHiddenCells()
{
    if (game_.gameType != TypeHidden || game_.hiddenCells.empty())
        return;
    const int n = logic_->N();
    const double s = logic_->CellSide();
    const DragShifts d = logic_->Shifts();
    const Matrix goal = logic_->AlignedGoal();
    const Cell yy = logic_->YinYang();
    glDisable(GL_BLEND);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, boardTextures_.Name("hidden.png"));
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    const bool unshift = d.UnshiftPositions();
    // The board is 2 units wide and high, so these offsets repeat a cell one whole board to each
    // side. With a cell side of 0.4, column 6 of a 5-wide board starts at 1.4, out of view, and
    // its copy at -0.6 falls on column 1.
    static const double copies[5][2] = {{0, 0}, {2, 0}, {-2, 0}, {0, 2}, {0, -2}};
    for (int i = d.rowShift - 1; i <= d.rowShift + n; ++i) {
        for (int j = -d.colShift - 1; j <= n - d.colShift; ++j) {
            const int ci = unshift ? i - d.rowShift : i;
            const int cj = unshift ? j + d.colShift : j;
            if (!game_.hiddenCells.contains(Cell{WrapIndex(ci, n), WrapIndex(cj, n)}))
                continue;
            // Hidden cells are stored as if the tile with code 0 stood in the centre, so they move
            // along with it. With n = 5 and yy.row = 1, ci = 3 becomes row 3 - 2 + 1 = 2.
            const int br = ci - n / 2 + yy.row;
            const int bc = cj - n / 2 + yy.col;
            const Colour colour =
                ColourOfCode(game_.colourTable, goal.at(WrapIndex(br, n), WrapIndex(bc, n)));
            glColor3ub(colour.r, colour.g, colour.b);
            for (const auto& copy : copies) {
                glPushMatrix();
                glTranslated(bc * s - 1.0 + d.goalOffsetX + copy[0],
                             (n - 1 - br) * s - 1.0 + d.goalOffsetY + copy[1], 0.0);
                DrawTileQuad(s, 0.0);
                glPopMatrix();
            }
        }
    }
}

void GLWin::DrawMarks()
{
    const int n = logic_->N();
    const Colour white{255, 255, 255, 255};
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_TEXTURE_2D);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    const Cell yy = logic_->YinYang();
    const int state = logic_->DrawnState();
    const TextureName mark = boardTextures_.Name(state == LineDrag ? "mark1.png" : "mark0.png");
    if (game_.gameType == TypeZen && state != Idle) {
        glBindTexture(GL_TEXTURE_2D, boardTextures_.Name("mark1.png"));
        DrawCell(n - 1 - yy.row, yy.col, white, false);
    }
    if (game_.gameType == TypeFixed) {
        glBindTexture(GL_TEXTURE_2D, boardTextures_.Name("mark3.png"));
        DrawCell(n - 1 - yy.row, yy.col, white, false);
    }
    // Bound only now, because the zen and fixed marks above may have bound pictures of their own.
    glBindTexture(GL_TEXTURE_2D, mark);
    for (const Cell& m : logic_->markedCells) {
        // A marked cell that slides over an edge must come in at the opposite one, so it is drawn
        // with a copy one board away on each side. With n = 5, a mark in row 4 has a copy in row
        // -1, just above the top.
        const Cell copies[5] = {
            m, {m.row + n, m.col}, {m.row - n, m.col}, {m.row, m.col + n}, {m.row, m.col - n}};
        for (const Cell& c : copies)
            DrawCell(n - 1 - c.row, c.col, white, false);
    }
}

void GLWin::DrawHintOverlays()
{
    const board_effects::HintOverlay o = board_effects::HintOverlayFor(*logic_);
    if (o.kind == board_effects::HintOverlay::None)
        return;
    const double s = logic_->CellSide();
    glEnable(GL_TEXTURE_2D);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    if (o.kind == board_effects::HintOverlay::ZenSwap) {
        // Repeat wrapping shows these unmirrored pictures upright.
        const auto yinYangHint = [&](const char* file, double alpha) {
            glBindTexture(GL_TEXTURE_2D, boardTextures_.Name(file));
            glColor4d(1.0, 1.0, 1.0, alpha);
            glBegin(GL_QUADS);
            glTexCoord2d(0.0, 0.0);
            glVertex2d(o.x, o.y);
            glTexCoord2d(0.0, -1.0);
            glVertex2d(o.x, o.y + s);
            glTexCoord2d(1.0, -1.0);
            glVertex2d(o.x + s, o.y + s);
            glTexCoord2d(1.0, 0.0);
            glVertex2d(o.x + s, o.y);
            glEnd();
        };
        // The two pictures fade into each other: their alphas add up to 1, so 0.3 for the first
        // leaves 0.7 for the second.
        yinYangHint("hint-yy-double.png", o.alpha);
        yinYangHint("hint-yy-click.png", 1.0 - o.alpha);
        return;
    }
    board_effects::DrawHintMarks(o, logic_->N(), boardTextures_.Name("cross.png"));
}

void GLWin::DrawKeyboardCursor()
{
    if (keyboardCursor == nullptr || !keyboardCursor->visible || game_.won)
        return;
    const int n = logic_->N();
    const Cell cell = keyboardCursor->Shown();
    // A cursor outside the current board is not drawn.
    if (cell.row < 0 || cell.row >= n || cell.col < 0 || cell.col >= n)
        return;
    const double s = logic_->CellSide();
    // The frame rides on its tile while a move slides it into place (a held path carries
    // it from cell to cell itself).
    const bool rides = !keyboardCursor->HoldingPath();
    const int a = n - 1 - cell.row;
    const double x0 = cell.col * s - 1.0 + (rides ? logic_->CellOffsetX(a, cell.col) : 0.0);
    const double y0 = a * s - 1.0 + (rides ? logic_->CellOffsetY(a, cell.col) : 0.0);
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // A dark band with a light one inside: seen on every tile colour and on the goal layer.
    const auto frame = [&](double inset, double width, double r, double g, double b, double a) {
        // Inset and width are fractions of the cell's side. The strip alternates outer and inner
        // corners around the cell, and its fifth pair repeats the first to close the ring.
        const double i0 = s * inset;
        const double i1 = s * (inset + width);
        glColor4d(r, g, b, a);
        glBegin(GL_QUAD_STRIP);
        glVertex2d(x0 + i0, y0 + i0);
        glVertex2d(x0 + i1, y0 + i1);
        glVertex2d(x0 + s - i0, y0 + i0);
        glVertex2d(x0 + s - i1, y0 + i1);
        glVertex2d(x0 + s - i0, y0 + s - i0);
        glVertex2d(x0 + s - i1, y0 + s - i1);
        glVertex2d(x0 + i0, y0 + s - i0);
        glVertex2d(x0 + i1, y0 + s - i1);
        glVertex2d(x0 + i0, y0 + i0);
        glVertex2d(x0 + i1, y0 + i1);
        glEnd();
    };
    // The bands meet without a gap: the dark one runs from 0.01 to 0.08 of the side, the light one
    // from 0.08 to 0.12.
    frame(0.01, 0.07, 0.08, 0.08, 0.12, 0.9);
    frame(0.08, 0.04, 1.0, 1.0, 1.0, 0.95);
    glDisable(GL_BLEND);
    glColor4d(1.0, 1.0, 1.0, 1.0);
}

void GLWin::DrawEndOverlay()
{
    const bool first = board_effects::EndBlinkFirst(*logic_);
    const bool zen = game_.gameType == TypeZen;
    const char* file = first ? (zen ? "ZenEQ0.png" : "EQ0.png") : (zen ? "ZenEQ1.png" : "EQ1.png");
    // The hint pass can leave a partly transparent colour set, which GL_MODULATE would carry into
    // this picture.
    glColor4d(1.0, 1.0, 1.0, 1.0);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, boardTextures_.Name(file));
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glBegin(GL_QUADS);
    // The texture's vertical coordinate runs from 0 at the top to 1 at the bottom, because the
    // picture's first row is its top one.
    glTexCoord2d(0.0, 1.0);
    glVertex2d(-1.0, -1.0);
    glTexCoord2d(1.0, 1.0);
    glVertex2d(1.0, -1.0);
    glTexCoord2d(1.0, 0.0);
    glVertex2d(1.0, 1.0);
    glTexCoord2d(0.0, 0.0);
    glVertex2d(-1.0, 1.0);
    glEnd();
    glDisable(GL_BLEND);
}

// ------------------------------------------------------------------ mouse

void GLWin::OnLeftDown(wxMouseEvent& event)
{
    logic_->OnLeftDown(event.GetX(), event.GetY());
}

void GLWin::OnLeftUp(wxMouseEvent& event)
{
    logic_->OnLeftUp(event.GetX(), event.GetY());
}

void GLWin::OnLeftDoubleClick(wxMouseEvent& event)
{
    logic_->OnLeftDoubleClick(event.GetX(), event.GetY());
}

void GLWin::OnMotion(wxMouseEvent& event)
{
    // Only a pointer that really moves hands the board back to the mouse.
    if (keyboardCursor != nullptr && keyboardCursor->visible &&
        event.GetPosition() != lastPointer_ && lastPointer_ != wxPoint(-1, -1) &&
        !keyboardCursor->HoldingPath()) {
        // The starting value (-1, -1) of lastPointer_ means no position is known yet, so the first
        // motion event only records one. A held path keeps the cursor visible, yet the motion
        // still reaches the logic below.
        keyboardCursor->Hide();
        Refresh(false);
    }
    lastPointer_ = event.GetPosition();
    logic_->OnMotion(event.GetX(), event.GetY(), event.LeftIsDown());
}

void GLWin::OnLeaveWindow(wxMouseEvent&)
{
    logic_->OnLeaveWindow();
}
