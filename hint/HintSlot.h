#pragma once

#include "Hint.h"
#include "HintMove.h"
#include "ShortestPlanner.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class Game;
struct GameView;

namespace hint {

// The par as the game screen shows it: "PAR 8" when no shorter way exists, "PAR 9?" when
// the fewest moves known may still be beaten; empty while none is known.
std::string parText(int par, bool proven);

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

    // Keeps the shortest ways up to date without waiting for them: takes up what the
    // planners have found (a shorter way for the hint on show, the deal's par) and sets
    // them planning again when the board has changed (a move, undo, a new deal). Called
    // by the screen's tick; true while a planner is still at work, so that the tick
    // comes back soon.
    bool poll();
    // Called on a planner's thread when it has a result: the owner arranges a poll() on
    // the game's thread. Set before the first deal is planned.
    void setWakeUp(const std::function<void()>& wakeUp);
    // Whether the deals' pars are planned (on by default; tools that only play the hints
    // leave them).
    void planPars(bool on) { parsOn_ = on; }

  private:
    // The shortest-way hint from the best way known now.
    void requestShortest();
    // Takes up the planners' results and restarts them for a changed board.
    void followPlanners();
    // A way found from this board: kept when it is the shortest known, and shown when it
    // beats the hint on show.
    void adopt(const Matrix& board, const std::vector<Move>& moves);
    // Destroys the hint, if any, and puts the screen back into game mode.
    void dropHint();
    // Puts a new solver's hint in the slot with the hint-start sound.
    template <typename Solver, typename... Args> void install(Args&&... args);

    Game& game_;
    GameView& view_;
    std::unique_ptr<Hint> hint_;

    // The deal's par is planned from its start board, the hint from the board as it
    // stands; each planner works on its own thread.
    ShortestPlanner parPlanner_;
    ShortestPlanner planner_;
    Matrix parBoard_{1};
    int parType_ = -1;
    bool parTaken_ = true;
    bool parsOn_ = true;
    std::vector<Move> parPlan_;
    // The board the hint planner was last started on, and the best way known from the
    // board knownBoard_ (empty: none known).
    Matrix plannedBoard_{1};
    int plannedType_ = -1;
    bool planTaken_ = true;
    std::vector<Move> known_;
    Matrix knownBoard_{1};
};

} // namespace hint
