#pragma once

#include "Effects.h"
#include "GameTypes.h"

#include <vector>

class Game;
enum class GameChange;

// What the game screen shows beside the rules' state: which group of panels is up, the
// board's animations and whether the board's pictures are on the graphics card. The
// screen owns it; the rules only report what happened (GameHost::Refresh) and Follow
// brings the view up to date.
struct GameView {
    int screenMode = ModeGame;
    std::vector<std::vector<CellEffect>> cellEffects; // [GL row][column]
    PathEffect pathEffect;
    bool glReady = false;

    // The screen's share of a change the rules reported, made before the screen repaints
    // or reads its pictures.
    void Follow(GameChange change, Game& game);

  private:
    // Paths were just completed: the yin-yang turns through their tiles and each of their
    // tiles spins in a wave.
    void StartPathEffect(Game& game);
};
