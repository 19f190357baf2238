// Measures one full paint of the board canvas: the effect tick, the goal layer, the tiles
// with tilts, spins and the turning yin-yang, hidden cells, marks, the hint arrow, and the
// buffer swap, on an N x N HIDDEN game (N = 3, 5 or 7; 7 by default). Prints CPU time (all
// threads of the process, so the software rasteriser counts) and wall time per frame.
//   dravo-board-bench [--size N] [--frames K]   (a lone number is the frame count)
#include "BadgeTextures.h"
#include "BoardEffects.h"
#include "FakeAppServices.h"
#include "GLWin.h"
#include "Game.h"
#include "HintSlot.h"
#include "StdRandom.h"
#include "TextureSet.h"

#include <wx/app.h>
#include <wx/fileconf.h>
#include <wx/frame.h>
#include <wx/image.h>

#include <GL/gl.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace {

// A picture with a soft round shape, as tiles and marks have.
wxImage Picture(int size, unsigned char r, unsigned char g, unsigned char b, bool alpha)
{
    wxImage image(size, size);
    if (alpha)
        image.InitAlpha();
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const double dx = x - size / 2.0;
            const double dy = y - size / 2.0;
            const bool inside = dx * dx + dy * dy < size * size / 5.0;
            image.SetRGB(x, y, inside ? r : r / 2, inside ? g : g / 2, inside ? b : b / 2);
            if (alpha)
                image.SetAlpha(x, y, inside ? 255 : 40);
        }
    return image;
}

double CpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

} // namespace

int main(int argc, char** argv)
{
    if (std::getenv("DISPLAY") == nullptr) {
        std::fprintf(stderr, "needs a display: run it as  xvfb-run -a %s\n", argv[0]);
        return 1;
    }
    int frames = 600;
    int size = 7;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--size" || arg == "--frames") && i + 1 < argc)
            (arg == "--size" ? size : frames) = std::atoi(argv[++i]);
        else
            frames = std::atoi(argv[i]);
    }
    if (frames < 1 || (size != 3 && size != 5 && size != 7)) {
        std::fprintf(stderr, "usage: %s [--size 3|5|7] [--frames K]\n", argv[0]);
        return 2;
    }
    wxApp::SetInstance(new wxApp());
    int wxArgc = 1; // the options are ours, not wx's
    if (!wxEntryStart(wxArgc, argv) || !wxTheApp->CallOnInit())
        return 1;

    // The game and the shared pictures in a private folder, with a real random generator.
    StdRandom random(3);
    FakeAppServices app;
    TextureSet textures;
    std::vector<wxImage> tiles;
    app.textureSet = &textures;
    app.tileImages = &tiles;
    app.now = 10000;
    app.wallSeconds = 42;
    app.game = std::make_unique<Game>(app, app, random, *app.config);
    app.Show(*app.game);
    app.game->dataFolder = app.folder.slash();
    Game& game = *app.game;
    game.gameType = TypeHidden;
    game.NewGame(size);

    for (const char* file : {"t1.png", "hidden.png"})
        textures.images[file] = Picture(64, 255, 255, 255, false);
    for (const char* file :
         {"yyng.png", "mark0.png", "mark1.png", "mark2.png", "mark3.png", "mark4.png", "EQ0.png",
          "EQ1.png", "ZenEQ0.png", "ZenEQ1.png", "hintarrow.png", "cross.png", "hint-yy-double.png",
          "hint-yy-click.png"})
        textures.images[file] = Picture(64, 200, 180, 90, true);
    for (int code = 1; code <= 8; ++code)
        tiles.push_back(Picture(64, static_cast<unsigned char>(30 * code), 120,
                                static_cast<unsigned char>(250 - 25 * code), true));

    GameView& view = app.view;
    hint::HintSlot hints(game, view);
    auto* frame = new wxFrame(nullptr, wxID_ANY, "board bench", wxPoint(0, 0), wxDefaultSize);
    auto* win = new GLWin(frame, game, view, hints);
    frame->SetClientSize(560, 560);
    frame->Show();
    for (int i = 0; i < 400 && !win->MakeCurrent(); ++i) {
        wxTheApp->Yield(true);
        wxMilliSleep(5);
    }
    if (!win->MakeCurrent()) {
        std::fprintf(stderr, "no GL context\n");
        return 1;
    }
    std::printf("GL renderer: %s\n", reinterpret_cast<const char*>(glGetString(GL_RENDERER)));

    // Effects in flight: a hovered tile with marks, spins due, the turning yin-yang.
    BoardLogic& logic = win->logic();
    const Cell yy = logic.YinYang();
    const Cell hover{(yy.row + 1) % size, (yy.col + 2) % size};
    logic.OnMotion(hover.col * logic.cellWidth + 5, hover.row * logic.cellHeight + 5, false);
    for (auto& row : view.cellEffects)
        for (auto& effect : row)
            effect.spinTime = app.now + 50;
    view.pathEffect.values = {1, 2, 3, 4, 5, 6, 7, 8};
    view.pathEffect.start = app.now;
    hints.requestHint();

    auto frame_once = [&] {
        app.now += 16;
        win->MakeCurrent();
        win->BuildTexturesIfDue();
        board_effects::TickEffects(logic, size - 1 - logic.hoverRow, logic.hoverColumn);
        win->RenderFrame();
        win->SwapBuffers();
        glFinish();
    };
    for (int i = 0; i < 30; ++i)
        frame_once();
    const bool arrow = board_effects::PlaceHint(hints.peekMove(), yy, size, Cell{-1, -1}).kind != 0;

    const double cpu0 = CpuSeconds();
    const auto wall0 = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i)
        frame_once();
    const double cpu = CpuSeconds() - cpu0;
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();

    std::printf("board paint N=%d HIDDEN, %d hidden cells, %zu marks, hint arrow %s, canvas "
                "%dx%d, %d frames\n",
                size, static_cast<int>(game.hiddenCells.size()), logic.markedCells.size(),
                arrow ? "shown" : "none", logic.clientWidth, logic.clientHeight, frames);
    std::printf("CPU time per frame: %.3f ms   wall time per frame: %.3f ms\n",
                cpu * 1000.0 / frames, wall * 1000.0 / frames);

    delete frame;
    wxTheApp->OnExit();
    wxEntryCleanup();
    return 0;
}
