#include "GameView.h"

#include "Game.h"

#include <cmath>
#include <cstddef>

void GameView::Follow(GameChange change, Game& game)
{
    switch (change) {
    case GameChange::Deal:
        // The board canvas reloads its textures at its next paint.
        glReady = false;
        break;
    case GameChange::NewGame: {
        // Tilts and spins start from rest.
        const std::size_t n = game.boardSize;
        cellEffects.assign(n, std::vector<CellEffect>(n));
        break;
    }
    case GameChange::PathsCompleted:
        StartPathEffect(game);
        break;
    case GameChange::Scored:
        screenMode = ModeBonus;
        break;
    case GameChange::State:
    case GameChange::Win:
    case GameChange::BoardSize:
        break;
    }
}

void GameView::StartPathEffect(Game& game)
{
    // Nothing to show before the board has its pictures; the sound goes with the picture.
    if (!glReady)
        return;
    const Clock now = game.clock().Now();
    pathEffect.values.clear();
    pathEffect.follower.reset(0.0, now);
    pathEffect.start = now;
    game.PlayEffect(SoundPath);

    // Every completed colour replays its wave, one colour each half second, sweeping
    // diagonally at 50 ms per cell step.
    const int side = static_cast<int>(game.boardSize);
    int c = 0;
    for (const auto& [value, colour] : game.completedColours) {
        pathEffect.values.push_back(value);
        for (int row = 0; row < side; ++row)
            for (int j = 0; j < side; ++j) {
                if (game.board.at(row, j) != value)
                    continue;
                const int i = side - 1 - row;
                if (static_cast<std::size_t>(i) >= cellEffects.size() ||
                    static_cast<std::size_t>(j) >= cellEffects[i].size())
                    continue;
                CellEffect& effect = cellEffects[i][j];
                effect.spinTime =
                    pathEffect.start + std::llround(1000.0 * (0.05 * (i + j) + 0.5 * c));
                effect.spinDone = false;
            }
        ++c;
    }
}
