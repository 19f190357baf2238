#pragma once

#include "BoardHost.h"
#include "BoardLogic.h"
#include "Game.h"
#include "GameDoubles.h"
#include "HintSlot.h"
#include "StdRandom.h"
#include "TempFolder.h"

#include <gtest/gtest.h>
#include <wx/fileconf.h>

#include <memory>
#include <string>
#include <vector>

class RecordingBoardHost : public BoardHost {
  public:
    void CaptureMouse() override { captured = true; }
    void ReleaseMouse() override { captured = false; }
    bool HasCapture() const override { return captured; }
    bool PointerInside() const override { return pointerInside; }
    void RefreshCanvas() override { ++canvasRefreshes; }
    void RefreshTopWindow() override { ++topRefreshes; }
    void UpdateTopWindowUI() override {}
    void PostCommand(int id) override { posted.push_back(id); }
    void KeepMusicPlaying() override { ++musicChecks; }
    bool captured = false;
    bool pointerInside = true;
    int canvasRefreshes = 0;
    int topRefreshes = 0;
    int musicChecks = 0;
    std::vector<int> posted;
};

// A game on a real configuration file, the screen's view of it, its hint slot and the board
// logic, on a clock of their own.
struct BoardWorld {
    BoardWorld()
    {
        config = std::make_unique<wxFileConfig>("DravoTest", "", dir.file("store.conf"), "",
                                                wxCONFIG_USE_LOCAL_FILE);
        clock.now = 100000;
        game = std::make_unique<Game>(gameHost, clock, random, *config);
        gameHost.Show(*game);
        game->dataFolder = dir.slash();
        hints = std::make_unique<hint::HintSlot>(*game, view);
        logic = std::make_unique<BoardLogic>(*game, view, *hints, host);
    }
    ~BoardWorld()
    {
        logic.reset();
        hints.reset();
        game.reset();
        config.reset();
    }
    BoardWorld(const BoardWorld&) = delete;
    BoardWorld& operator=(const BoardWorld&) = delete;

    // Pixel centre of a board cell.
    int X(int column) const { return column * logic->cellWidth + logic->cellWidth / 2; }
    int Y(int row) const { return row * logic->cellHeight + logic->cellHeight / 2; }

    TempFolder dir;
    TestClock clock;
    RecordingHost gameHost;
    GameView& view = gameHost.view;
    StdRandom random{7};
    std::unique_ptr<wxFileConfig> config;
    std::unique_ptr<Game> game;
    std::unique_ptr<hint::HintSlot> hints;
    RecordingBoardHost host;
    std::unique_ptr<BoardLogic> logic;
};

// The board world on a canvas of 400 x 400 pixels once a game is dealt.
class BoardTest : public ::testing::Test, public BoardWorld {
  protected:
    void Deal(unsigned n, int type, std::int64_t seed = 1)
    {
        clock.wallSeconds = seed;
        game->gameType = type;
        game->NewGame(n);
        logic->SetClientSize(400, 400);
    }

    // A whole drag: press, motions in small steps towards (x, y), release there.
    void DragTo(int x0, int y0, int x, int y)
    {
        logic->OnMotion(x0, y0, false);
        logic->OnLeftDown(x0, y0);
        const int steps = 8;
        for (int i = 1; i <= steps; ++i) {
            clock.now += 16;
            logic->OnMotion(x0 + (x - x0) * i / steps, y0 + (y - y0) * i / steps, true);
        }
        logic->OnLeftUp(x, y);
    }

    // A cell of the board that is not on the yin-yang's row or column.
    Cell OffLines() const
    {
        const Cell yy = logic->YinYang();
        const int n = static_cast<int>(game->boardSize);
        return Cell{(yy.row + 1) % n, (yy.col + 1) % n};
    }
};
