#pragma once

#include "GameTypes.h"

#include <vector>

class Game;
struct GameView;
class TextureSet;
class BadgeTextures;
class wxImage;

// What the drawing code needs from the application object. gl/ must not depend on the
// application, so the application implements this and installs it at start-up; tests
// install fakes.
class AppServices {
  public:
    virtual ~AppServices() = default;

    // The game state (soundsOn, boardSize, DataPath, random generator ...).
    virtual Game& GetGame() = 0;
    // What the game screen shows of it (screenMode, the board's effects, glReady).
    virtual GameView& GetView() = 0;
    // Queues a GlCommandEvent with this id to the application object; it is handled after
    // the current event handler returns.
    virtual void PostGlCommand(int id) = 0;
    // Plays a sound slot unconditionally: callers check soundsOn themselves.
    virtual void PlaySound(SoundSlot slot) = 0;
    // The application-wide textures (uploaded by the back window) and the badges.
    virtual TextureSet& Textures() = 0;
    virtual BadgeTextures& Badges() = 0;
    // The tile pictures "1.png", "2.png", ... of the current size, in code order
    // (element 0 is "1.png").
    virtual std::vector<wxImage>& TileImages() = 0;
    // Milliseconds since the program started.
    virtual Clock Now() = 0;
};

// The installed services. Calling App() before SetAppServices is a programming error.
AppServices& App();
// Installs (or with nullptr removes) the services; the caller keeps ownership.
void SetAppServices(AppServices* services);
bool HasAppServices();
