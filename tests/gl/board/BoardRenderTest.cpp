#include "BoardEffects.h"
#include "FakeAppServices.h"
#include "GLWin.h"
#include "GlMessage.h"
#include "GlTestEnvironment.h"
#include "HintArrowDraw.h"
#include "HintMove.h"
#include "HintSlot.h"
#include "TextureSet.h"

#include <wx/app.h>
#include <wx/fileconf.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/imagpng.h>

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using Rgb = std::array<int, 3>;

wxImage Solid(unsigned char r, unsigned char g, unsigned char b, int alpha)
{
    wxImage image(8, 8);
    image.SetRGB(wxRect(0, 0, 8, 8), r, g, b);
    if (alpha >= 0) {
        image.InitAlpha();
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                image.SetAlpha(x, y, static_cast<unsigned char>(alpha));
    }
    return image;
}

// Tile code k in a colour no goal colour of the 5 x 5 board comes near.
Rgb TileColour(int code)
{
    return {250, 20 + 30 * code, 240 - 25 * code};
}

bool Near(const Rgb& a, const Rgb& b, int tolerance = 6)
{
    for (int i = 0; i < 3; ++i)
        if (std::abs(a[i] - b[i]) > tolerance)
            return false;
    return true;
}

Rgb ToRgb(const Colour& c)
{
    return {c.r, c.g, c.b};
}

class BoardRender : public testing::Test {
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(gltest::DisplayReady());
        SetGlMessageFunction(
            [this](const std::string& text, const std::string&) { messages.push_back(text); });
        std::mt19937 rng(5);
        for (int i = 0; i < 4000; ++i)
            app.random.script.push_back(static_cast<int>(rng() % 32768));
        app.textureSet = &textures;
        app.tileImages = &tileImages;
        hints = std::make_unique<hint::HintSlot>(*app.game, app.view);
    }
    void TearDown() override
    {
        // At once, not at the next idle time: the game it draws goes with the fixture.
        delete frame;
        frame = nullptr;
        SetGlMessageFunction({});
    }

    // Pictures of the board: the cell background, tiles (opaque or see-through), and the
    // overlay pictures.
    void MakePictures(Rgb background, int tileAlpha)
    {
        textures.images["t1.png"] = Solid(background[0], background[1], background[2], -1);
        textures.images["yyng.png"] = Solid(20, 20, 20, tileAlpha);
        textures.images["hidden.png"] = Solid(255, 255, 255, -1);
        for (const char* file :
             {"mark0.png", "mark1.png", "mark2.png", "mark3.png", "mark4.png", "hintarrow.png",
              "cross.png", "hint-yy-double.png", "hint-yy-click.png", "ZenEQ0.png", "ZenEQ1.png"})
            textures.images[file] = Solid(0, 0, 0, 0);
        textures.images["EQ0.png"] = Solid(200, 30, 30, 255);
        textures.images["EQ1.png"] = Solid(30, 200, 30, 255);
        tileImages.clear();
        for (int code = 1; code <= 8; ++code) {
            const Rgb c = TileColour(code);
            tileImages.push_back(Solid(static_cast<unsigned char>(c[0]),
                                       static_cast<unsigned char>(c[1]),
                                       static_cast<unsigned char>(c[2]), tileAlpha));
        }
    }

    void Open(int type, int n = 5)
    {
        app.game->gameType = type;
        app.game->NewGame(n);
        frame = new wxFrame(nullptr, wxID_ANY, "board", wxPoint(0, 0), wxDefaultSize);
        win = new GLWin(frame, *app.game, app.view, *hints);
        frame->SetClientSize(400, 400);
        frame->Show();
        for (int i = 0; i < 200 && !win->MakeCurrent(); ++i) {
            wxTheApp->Yield(true);
            wxMilliSleep(5);
        }
        ASSERT_TRUE(win->MakeCurrent());
        wxTheApp->Yield(true);
    }

    void Render()
    {
        ASSERT_TRUE(win->MakeCurrent());
        win->BuildTexturesIfDue();
        win->RenderFrame();
        glFinish();
    }

    Rgb Pixel(double x, double yFromTop) const
    {
        const wxSize size = win->GetClientSize();
        unsigned char p[4] = {0, 0, 0, 0};
        glReadBuffer(GL_BACK);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(static_cast<int>(x), size.y - 1 - static_cast<int>(yFromTop), 1, 1, GL_RGBA,
                     GL_UNSIGNED_BYTE, p);
        return {p[0], p[1], p[2]};
    }

    // Pixel at a point of the board given in cells from its top-left corner.
    Rgb BoardPixel(double column, double row) const
    {
        const wxSize size = win->GetClientSize();
        return Pixel(5 + column * (size.x - 10) / 5.0, 5 + row * (size.y - 10) / 5.0);
    }

    Rgb GoalColourAt(int row, int column) const
    {
        const Matrix goal = win->logic().AlignedGoal();
        return ToRgb(ColourOfCode(app.game->colourTable, goal.at(row, column)));
    }

    // The whole picture, rows from the bottom.
    std::vector<unsigned char> Frame() const
    {
        const wxSize size = win->GetClientSize();
        std::vector<unsigned char> pixels(static_cast<std::size_t>(size.x * size.y * 4));
        glReadBuffer(GL_BACK);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    }

    FakeAppServices app;
    TextureSet textures;
    std::vector<wxImage> tileImages;
    std::unique_ptr<hint::HintSlot> hints;
    std::vector<std::string> messages;
    wxFrame* frame = nullptr;
    GLWin* win = nullptr;
};

TEST_F(BoardRender, GoalLayerShowsTheGoalColourOfEveryCell)
{
    MakePictures({255, 255, 255}, 0); // see-through tiles
    Open(TypeBasic);
    Render();
    EXPECT_TRUE(win->logic().texturesOk);
    EXPECT_TRUE(messages.empty());
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c)
            EXPECT_TRUE(Near(BoardPixel(c + 0.5, r + 0.5), GoalColourAt(r, c))) << r << "," << c;

    // The size event wrote the canvas size under the keys of this board size.
    long width = -1;
    app.config->Read("DV5/width", &width, -1L);
    EXPECT_GT(width, 0);
}

TEST_F(BoardRender, RowDraggedTwoAndAHalfCellsShowsNoGap)
{
    MakePictures({0, 0, 0}, 255); // opaque tiles over a black goal layer
    Open(TypeBasic);
    BoardLogic& logic = win->logic();
    const Cell yy = logic.YinYang();
    const int row = (yy.row + 2) % 5;
    const int x0 = logic.cellWidth / 2;
    const int y0 = row * logic.cellHeight + logic.cellHeight / 2;
    const Matrix start = app.game->board;
    logic.OnLeftDown(x0, y0);
    logic.OnMotion(x0 + 20, y0, true);
    logic.OnMotion(x0 + 5 * logic.cellWidth / 2, y0, true);
    Render();
    const double offset = logic.dragOffsetX / logic.CellSide();
    EXPECT_NEAR(offset, 2.5, 0.05);

    int samples = 0;
    for (double u = 0.05; u < 4.95; u += 0.1) {
        const Rgb p = BoardPixel(u, row + 0.5);
        EXPECT_GT(p[0] + p[1] + p[2], 200) << "gap at " << u << " cells";
        const double k = std::floor(u - offset);
        if (std::abs(u - offset - k - 0.5) > 0.4)
            continue; // too close to a tile edge
        const int code = start.at(row, (static_cast<int>(k) % 5 + 5) % 5);
        const Rgb expected = code == 0 ? Rgb{20, 20, 20} : TileColour(code);
        EXPECT_TRUE(Near(p, expected)) << "at " << u << " cells";
        ++samples;
    }
    EXPECT_GT(samples, 30);
    // The rows above and below stay on the grid.
    const int other = (row + 1) % 5;
    for (int c = 0; c < 5; ++c) {
        const int code = start.at(other, c);
        EXPECT_TRUE(
            Near(BoardPixel(c + 0.5, other + 0.5), code == 0 ? Rgb{20, 20, 20} : TileColour(code)));
    }
}

TEST_F(BoardRender, BoardThatCannotBuildItsTexturesSaysSoAndQuits)
{
    MakePictures({255, 255, 255}, 0);
    textures.images["hintarrow.png"] = Solid(0, 0, 0, -1); // no alpha: the upload fails
    Open(TypeBasic);
    Render();
    EXPECT_FALSE(win->logic().texturesOk);
    EXPECT_EQ(messages, std::vector<std::string>{"Unable to initialize OpenGL\n quitting."});
    EXPECT_EQ(app.posted, std::vector<int>{10149}); // the menu's exit
}

TEST_F(BoardRender, HiddenCellsAreCoveredInTheGoalColour)
{
    MakePictures({0, 0, 0}, 255);
    Open(TypeHidden);
    ASSERT_EQ(app.game->hiddenCells.size(), 4u);
    Render();
    const Cell yy = win->logic().YinYang();
    std::set<Cell> covered;
    for (const Cell& h : app.game->hiddenCells) {
        const Cell b{(h.row - 2 + yy.row + 5) % 5, (h.col - 2 + yy.col + 5) % 5};
        covered.insert(b);
        EXPECT_TRUE(Near(BoardPixel(b.col + 0.5, b.row + 0.5), GoalColourAt(b.row, b.col)))
            << b.row << "," << b.col;
    }
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c) {
            const int code = app.game->board.at(r, c);
            if (covered.contains(Cell{r, c}) || code == 0)
                continue;
            EXPECT_TRUE(Near(BoardPixel(c + 0.5, r + 0.5), TileColour(code))) << r << "," << c;
        }
}

TEST_F(BoardRender, EndOverlayBlinksTwiceAfterAWinAndStays)
{
    MakePictures({255, 255, 255}, 255);
    Open(TypeBasic);
    app.game->won = true;
    Render();
    EXPECT_TRUE(Near(BoardPixel(2.5, 2.5), Rgb{30, 200, 30})) << "the second picture first";
    std::vector<bool> firstShown;
    for (int i = 0; i < 260; ++i) {
        // The blink runs on the clock; the paint only shows it.
        app.now += 16;
        board_effects::Tick(win->logic());
        Render();
        const bool first = Near(BoardPixel(0.3, 4.7), Rgb{200, 30, 30});
        if (firstShown.empty() || firstShown.back() != first)
            firstShown.push_back(first);
    }
    EXPECT_EQ(firstShown, (std::vector<bool>{false, true, false, true}));
    EXPECT_EQ(win->logic().endBlinkCount, 2);
    app.game->won = false;
    Render();
    EXPECT_FALSE(Near(BoardPixel(2.5, 2.5), Rgb{200, 30, 30}));
}

// A paint only reads: however many paints come and however much time passes between
// them, the board, the interaction state and every animation stay as the last tick left
// them, until the next tick.
TEST_F(BoardRender, PaintingChangesNothing)
{
    MakePictures({255, 255, 255}, 255);
    Open(TypeBasic);
    BoardLogic& logic = win->logic();
    Game& game = *app.game;
    hints->requestHint();
    game.won = true;
    app.view.pathEffect.values = {2, 3};
    app.view.pathEffect.start = app.now;
    app.view.cellEffects[1][1].spinTime = app.now + 20;
    logic.OnMotion(logic.cellWidth / 2, logic.cellHeight / 2, false);
    app.now += 16;
    board_effects::Tick(logic);
    const Cell yy = logic.YinYang();
    const int x = yy.col * logic.cellWidth + logic.cellWidth / 2;
    const int y = yy.row * logic.cellHeight + logic.cellHeight / 2;
    game.won = false;
    logic.OnLeftDown(x, y);
    logic.OnLeftUp(x, y);
    logic.OnLeftDoubleClick(x, y);
    ASSERT_EQ(logic.interactionState, YinYangSpin);
    game.won = true;

    const Matrix board = game.board;
    const double phase = logic.blinkPhase;
    const double fade = logic.hintFade.output();
    const double turn = app.view.pathEffect.follower.output();
    const double tilt = app.view.cellEffects[4][0].tilt.output();
    const double spin = app.view.cellEffects[1][1].spin.output();
    const hint::Hint* hint = hints->peekHint();
    ASSERT_NE(hint, nullptr);
    for (int i = 0; i < 30; ++i) {
        app.now += 100;
        Render();
    }
    EXPECT_EQ(game.board, board);
    EXPECT_EQ(logic.interactionState, YinYangSpin);
    EXPECT_EQ(logic.SpinExchanges(), 0);
    EXPECT_EQ(logic.blinkPhase, phase);
    EXPECT_EQ(logic.endBlinkCount, 0);
    EXPECT_EQ(logic.hintFade.output(), fade);
    EXPECT_EQ(app.view.pathEffect.follower.output(), turn);
    EXPECT_EQ(app.view.pathEffect.values.size(), 2u);
    EXPECT_EQ(app.view.cellEffects[4][0].tilt.output(), tilt);
    EXPECT_EQ(app.view.cellEffects[1][1].spin.output(), spin);
    EXPECT_FALSE(app.view.cellEffects[1][1].spinDone);
    EXPECT_EQ(hints->peekHint(), hint);
    EXPECT_EQ(game.elapsedSeconds, 0);
}

// Every write of the configuration replaces and syncs the whole file: a size event writes
// the canvas size only when it changed, and then the file holds the new size at once.
TEST_F(BoardRender, SizeKeysAreWrittenOnlyWhenTheyChange)
{
    MakePictures({255, 255, 255}, 255);
    Open(TypeBasic);
    const std::string file = app.folder.file("config.ini");
    long width = -1;
    ASSERT_TRUE(app.config->Read("DV5/width", &width));
    ASSERT_TRUE(std::filesystem::exists(file));

    std::filesystem::remove(file);
    wxSizeEvent same(win->GetSize(), win->GetId());
    same.SetEventObject(win);
    win->GetEventHandler()->ProcessEvent(same);
    EXPECT_FALSE(std::filesystem::exists(file)) << "the same size was written again";

    frame->SetClientSize(440, 400);
    for (int i = 0; i < 100 && !std::filesystem::exists(file); ++i) {
        wxTheApp->Yield(true);
        wxMilliSleep(5);
    }
    ASSERT_TRUE(std::filesystem::exists(file)) << "a new size was not written";
    wxFileConfig reread("DravoGameTest", "", file, "", wxCONFIG_USE_LOCAL_FILE);
    long stored = -1;
    reread.Read("DV5/width", &stored);
    EXPECT_EQ(stored, win->GetSize().x);
    EXPECT_NE(stored, width);
}

// The hint arrow over every tile colour of the board, in every direction and every length
// a move can take, with the target ring on the cell where the arrow ends (for a move over the
// edge: where it comes back in). Against the same picture without the arrow, every point of
// its axis from the tail to the tip shows it, its head is wide at the target end and narrow
// at the tail, and nothing is drawn past the tip.
TEST_F(BoardRender, HintArrowShowsItsWholeLengthAndItsHeadOnEveryTile)
{
    struct Board {
        int n;
        std::vector<Rgb> tiles; // the tile colours of that size, and white and black
    };
    const Board boards[] = {
        {5,
         {{255, 255, 255},
          {79, 127, 31},
          {238, 176, 41},
          {30, 43, 121},
          {75, 159, 223},
          {161, 78, 36},
          {30, 19, 15}}},
        {7,
         {{255, 255, 255},
          {106, 97, 150},
          {220, 199, 240},
          {231, 92, 33},
          {238, 17, 122},
          {254, 177, 1},
          {157, 141, 63},
          {72, 60, 38},
          {121, 206, 64},
          {0, 0, 0}}},
    };
    const int dirs[4][2] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}}; // row, column steps
    for (const Board& board : boards) {
        const int n = board.n;
        for (const Rgb& tile : board.tiles) {
            MakePictures(tile, 255);
            for (auto& image : tileImages)
                image =
                    Solid(static_cast<unsigned char>(tile[0]), static_cast<unsigned char>(tile[1]),
                          static_cast<unsigned char>(tile[2]), 255);
            // The worst ring: an opaque cell-sized disc of a colour near the arrow's own.
            textures.images["cross.png"] = Solid(250, 200, 60, 255);
            Open(TypeBasic, n);
            const wxSize size = win->GetClientSize();
            const auto at = [&](const std::vector<unsigned char>& f, double x, double y) {
                const auto wrap = [](double v) { return v - 2.0 * std::floor((v + 1.0) / 2.0); };
                const int px = static_cast<int>(5 + (wrap(x) + 1.0) / 2.0 * (size.x - 10));
                const int py = static_cast<int>(5 + (wrap(y) + 1.0) / 2.0 * (size.y - 10));
                const std::size_t i = static_cast<std::size_t>((py * size.x + px) * 4);
                return Rgb{f[i], f[i + 1], f[i + 2]};
            };
            const auto differs = [](const Rgb& a, const Rgb& b) {
                int most = 0;
                for (int i = 0; i < 3; ++i)
                    most = std::max(most, std::abs(a[i] - b[i]));
                return most >= 60;
            };
            for (const auto& dir : dirs)
                for (int steps = 1; steps < n; ++steps) {
                    // Start near the edge the move runs to, so that long moves wrap.
                    const int from = dir[0] + dir[1] > 0 ? n - 2 : 1;
                    const int fr = dir[0] != 0 ? from : 2;
                    const int fc = dir[1] != 0 ? from : 2;
                    const int tr = ((fr + dir[0] * steps) % n + n) % n;
                    const int tc = ((fc + dir[1] * steps) % n + n) % n;
                    const hint::HintMove move = hint::shiftMove(fr, fc, tr, tc);
                    const Cell centre{n / 2, n / 2};
                    board_effects::HintOverlay o =
                        board_effects::PlaceHint(move, centre, n, Cell{tr, tc});
                    const std::string name =
                        std::to_string(n) + "x" + std::to_string(n) + " from " +
                        std::to_string(fr) + "," + std::to_string(fc) + " to " +
                        std::to_string(tr) + "," + std::to_string(tc) + " on " +
                        std::to_string(tile[0]) + "," + std::to_string(tile[1]) + "," +
                        std::to_string(tile[2]);
                    ASSERT_EQ(o.kind, board_effects::HintOverlay::Arrow) << name;
                    ASSERT_GE(o.length, 1) << name;
                    const double s = 2.0 / n;
                    const int a = static_cast<int>(o.angle);
                    const double ux = a == 0 ? 1.0 : a == 180 ? -1.0 : 0.0;
                    const double uy = a == 90 ? 1.0 : a == 270 ? -1.0 : 0.0;
                    const double x0 = o.xCentre;
                    const double y0 = (o.yBottom + o.yTop) / 2.0;
                    // A point t cells along the arrow and w cells across it.
                    const auto point = [&](const std::vector<unsigned char>& f, double t,
                                           double w) {
                        return at(f, x0 + (ux * t - uy * w) * s, y0 + (uy * t + ux * w) * s);
                    };

                    // The board as the canvas draws it, then the hint's marks as its
                    // paint draws them (the viewport still on the board).
                    const auto draw = [&](const board_effects::HintOverlay& marks) {
                        Render();
                        board_effects::DrawHintMarks(marks, n,
                                                     win->boardTextures().Name("cross.png"));
                        glFinish();
                        return Frame();
                    };
                    board_effects::HintOverlay ringOnly = o;
                    ringOnly.length = 0;
                    const std::vector<unsigned char> without = draw(ringOnly);
                    for (const double glow : {0.0, 1.0}) {
                        o.glow = glow;
                        const std::vector<unsigned char> with = draw(o);
                        const std::string what = name + " glow " + std::to_string(glow);
                        // The hardest case to read, kept as a picture when asked for: a
                        // long move over the edge on pink tiles, the ring where it ends.
                        if (const char* shot = std::getenv("DRAVO_ARROW_SHOT");
                            shot != nullptr && n == 7 && tile == Rgb{238, 17, 122} && dir[1] == 1 &&
                            steps == 3 && glow == 1.0) {
                            wxImage picture(size.x, size.y);
                            for (int py = 0; py < size.y; ++py)
                                for (int px = 0; px < size.x; ++px) {
                                    const std::size_t i = static_cast<std::size_t>(
                                        ((size.y - 1 - py) * size.x + px) * 4);
                                    picture.SetRGB(px, py, with[i], with[i + 1], with[i + 2]);
                                }
                            if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr)
                                wxImage::AddHandler(new wxPNGHandler); // wx owns it
                            picture.SaveFile(shot, wxBITMAP_TYPE_PNG);
                        }
                        for (double t = 0.0; t <= o.length - 0.05; t += 0.1) {
                            bool seen = false;
                            // Somewhere across its width: the body, or the rim around it.
                            for (double w = -0.35; w <= 0.36; w += 0.05)
                                seen = seen || differs(point(with, t, w), point(without, t, w));
                            EXPECT_TRUE(seen) << what << ": not seen " << t << " cells along";
                        }
                        for (const double w : {-0.25, 0.25}) {
                            EXPECT_TRUE(differs(point(with, o.length - 0.3, w),
                                                point(without, o.length - 0.3, w)))
                                << what << ": no head at the target";
                        }
                        for (const double w : {-0.15, 0.0, 0.15}) {
                            EXPECT_FALSE(differs(point(with, o.length + 0.3, w),
                                                 point(without, o.length + 0.3, w)))
                                << what << ": drawn past the tip";
                        }
                        if (o.length >= 2) {
                            for (const double w : {-0.3, 0.3}) {
                                EXPECT_FALSE(differs(point(with, 0.6, w), point(without, 0.6, w)))
                                    << what << ": wide at the tail";
                            }
                        }
                        if (HasFailure())
                            return;
                    }
                }
            delete frame;
            frame = nullptr;
        }
    }
}

} // namespace
