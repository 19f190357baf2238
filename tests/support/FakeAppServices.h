#pragma once

#include "AppServices.h"
#include "BadgeTextures.h"
#include "Game.h"
#include "GameDoubles.h"
#include "TempFolder.h"

#include <wx/fileconf.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// Application services for tests: a real Game on a private configuration file and the
// screen's view of it, with the sounds (the game's own and the screens') and posted commands
// recorded and the clock and random draws under control. No window is the game's top window.
class FakeAppServices : public AppServices, public RecordingHost, public TestClock {
  public:
    FakeAppServices()
    {
        now = 5000;
        // After the scripted draws, the middle of the range.
        random.steady = 16384;
        topWindow = false;
        config = std::make_unique<wxFileConfig>("DravoGameTest", "", folder.file("config.ini"), "",
                                                wxCONFIG_USE_LOCAL_FILE);
        game = std::make_unique<Game>(*this, *this, random, *config);
        Show(*game);
        game->dataFolder = folder.file("data");
        SetAppServices(this);
    }
    ~FakeAppServices() override
    {
        SetAppServices(nullptr);
        game.reset();
        config.reset();
    }
    FakeAppServices(const FakeAppServices&) = delete;
    FakeAppServices& operator=(const FakeAppServices&) = delete;

    // AppServices
    Game& GetGame() override { return *game; }
    GameView& GetView() override { return view; }
    void PostGlCommand(int id) override { posted.push_back(id); }
    void PlaySound(SoundSlot slot) override { RecordingHost::PlaySound(slot); }
    TextureSet& Textures() override { return *textureSet; }
    BadgeTextures& Badges() override { return badges; }
    std::vector<wxImage>& TileImages() override { return *tileImages; }
    Clock Now() override { return now; }

    TempFolder folder;
    ScriptedRandom random;
    std::unique_ptr<wxFileConfig> config;
    std::unique_ptr<Game> game;
    std::vector<int> posted;
    BadgeTextures badges;
    TextureSet* textureSet = nullptr; // set by tests that load textures
    std::vector<wxImage>* tileImages = nullptr;
};
