#pragma once

#include "Hint.h"
#include "HintMove.h"

#include <memory>

class Game;
struct GameView;

namespace hint {

// What a hint is asked for on: the game's board, goal and complete paths.
Position positionOf(const Game& game);

// The application's one current hint, and the side effects of hints on the game: the
// slot plays the hint sounds and switches the screen between game and hint mode. The
// slot owns the hint; whatever replaces or clears it destroys the hint and puts the
// screen back into game mode. The slot follows every player move of the game (see
// advanceHint); the game and the screen's view must outlive the slot, and the game has
// one slot at a time.
class HintSlot {
  public:
    HintSlot(Game& game, GameView& view);
    ~HintSlot();
    HintSlot(const HintSlot&) = delete;
    HintSlot& operator=(const HintSlot&) = delete;

    // The hint in the slot; an empty slot gets a DummyHint first. Drawing code calls
    // this on every paint.
    Hint& currentHint();
    // The hint in the slot without filling it; null when the slot is empty.
    Hint* peekHint() const { return hint_.get(); }

    // Replaces the hint by the solver that fits the board (or leaves the slot empty when
    // no solver applies: a solved board outside zen games).
    void requestHint();
    // Destroys the hint and leaves the slot empty.
    void clearHint();
    // The next move of the current hint. A real hint with no moves left is destroyed
    // silently and gives the all-zero record; a DummyHint gives it and stays.
    HintMove peekMove();
    // The next move of the hint in the slot without changing the slot: the all-zero record
    // when it is empty or has no moves left. What drawing code reads.
    HintMove nextMove() const;
    // After every player move that changed the board: a real hint with no moves left is
    // destroyed with the hint-done sound; otherwise the hint takes its front move and
    // checks the board. Does nothing on an empty slot. Returns whether moves remain.
    bool advanceHint();

  private:
    // Destroys the hint, if any, and puts the screen back into game mode.
    void dropHint();
    // Puts a new solver's hint in the slot with the hint-start sound.
    template <typename Solver, typename... Args> void install(Args&&... args);

    Game& game_;
    GameView& view_;
    std::unique_ptr<Hint> hint_;
};

} // namespace hint
