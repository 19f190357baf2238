#pragma once

class Game;
struct GameView;
class GlSlaveWindow;
class MasterWindow;
struct GameScreenState;

// The back canvas's rules for a mouse event: leaving the win screen, opening the game
// choices, routing to the panels, the pop-up menu and clicks. Kept apart from the
// canvas so that the rules run without a window.
class BackWinMouse {
  public:
    struct Event {
        int x = 0;
        int y = 0;
        bool leftDown = false;
        bool leftUp = false;
    };
    // The mouse capture of the canvas.
    class MouseCapture {
      public:
        virtual ~MouseCapture() = default;
        virtual void Take() = 0;
        virtual void Let() = 0;
        virtual bool Held() const = 0;
    };

    // Returns true when the canvas should repaint.
    static bool Handle(MasterWindow& host, GameScreenState& state,
                       const GlSlaveWindow* matrixMenuButton, const Event& event,
                       MouseCapture& capture);

    // A click on a card shown over the game (bonus, statistics): back to the game screen,
    // and from the win screen on to the next game.
    static void CloseCard(Game& game, GameView& view);
};
