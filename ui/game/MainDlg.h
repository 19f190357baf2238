#pragma once

#include "GameScreenState.h"
#include "GameTypes.h"

#include <wx/bitmap.h>
#include <wx/dialog.h>
#include <wx/timer.h>

#include <array>
#include <memory>
#include <optional>
#include <vector>

class AppServices;
class CardKeys;
class Game;
class GameKeys;
struct GameView;
class GLWin;
class GlBackWin;
class GlBar;
class GlBonus;
class GlButton;
class GlDynamicSlaveButton;
class GlHelp;
class GlHint;
class GlMenuButton;
class GlMoves;
class GlResetButton;
class GlScore;
class GlSeries;
class GlSemaforEnd;
class GlSemaforStart;
class GlSetup;
class GlSlaveButton;
class GlStat;
class GlTime;
class HelpPager;
namespace hint {
class HintSlot;
}

// The game's main window: a borderless dialog covered by the back canvas, which hosts
// every panel of the game screen, with the board canvas on top. It places them from the
// layout of the current board size, lets the player drag the window and leaves the win
// screen on a click. The panels belong to the back canvas; the pointers here are for use.
//
// It also drives the frames of the game screen: nothing is drawn unless something
// changed. Every paint and every pointer event asks for a tick; a tick advances the
// animations from the clock, repaints what they changed and, while anything still moves
// or falls due later, arms the one frame timer for the next tick.
class MainDlg : public wxDialog {
  public:
    static constexpr int DialogId = 10016;

    MainDlg(AppServices& app, Game& game, GameView& view, hint::HintSlot& hints, HelpPager& help,
            const wxString& title, const wxSize& size = wxSize(400, 300));
    ~MainDlg() override;

    // Places the window and every panel from the size folder's background picture and
    // layout. False (and nothing changed) when the background picture cannot be loaded.
    bool ApplyLayout();
    // A click on the win screen starts the next game (and in a tournament its next type).
    void LeaveWinScreen();
    // Makes the window one scale choice larger (step > 0) or smaller (step < 0), as far as
    // the screen allows, and keeps the choice. False when nothing changed.
    bool StepWindowScale(int step);
    // The setup page's scale box: one choice larger, from the largest back to 1. In full
    // screen the choice is kept for the window that full screen ends in.
    bool CycleWindowScale();
    // Asks for a tick at the next frame (something may have changed).
    void RequestTick() { RequestTickAt(0); }

    GameScreenState screen;

    GlBackWin* backWin = nullptr;
    GLWin* board = nullptr;
    GlHint* hintPanel = nullptr;
    std::array<GlMenuButton*, 4> menuButtons{};
    GlStat* stat = nullptr;
    GlResetButton* statReset = nullptr;
    GlBonus* bonus = nullptr;
    GlScore* score = nullptr;
    GlSemaforStart* startLight = nullptr;
    GlSemaforEnd* endLight = nullptr;
    GlBar* bar = nullptr;
    GlTime* time = nullptr;
    GlMoves* moves = nullptr;
    GlDynamicSlaveButton* badge = nullptr;
    GlSeries* series = nullptr;
    GlSlaveButton* matrixMenu = nullptr;
    std::vector<GlButton*> gameButtons;
    GlSlaveButton* redo = nullptr;
    GlSlaveButton* undo = nullptr;
    GlSlaveButton* hintButton = nullptr;
    GlHelp* help = nullptr;
    GlSlaveButton* helpPrevious = nullptr;
    GlSlaveButton* helpExit = nullptr;
    GlSlaveButton* helpNext = nullptr;
    GlSetup* setup = nullptr;

  private:
    void BuildPanels();
    void OnPaint(wxPaintEvent& event);
    void OnEraseBackground(wxEraseEvent& event);
    void OnCanvasEvent(wxEvent& event);
    void OnKey(wxKeyEvent& event);
    // Every key pressed anywhere in the window comes here first.
    void OnCharHook(wxKeyEvent& event);
    // The commands of the keys; `n` asks before it drops a game with moves.
    void OnKeyCommand(int command);
    void OnClose(wxCloseEvent& event);
    void OnBoardPaint(wxPaintEvent& event);
    void OnFrameTimer(wxTimerEvent& event);
    // Arms the frame timer for a tick at the clock time at (at the earliest one frame after
    // the last tick); an earlier request stands.
    void RequestTickAt(Clock at);
    void Tick();

    AppServices& app_;
    Game& game_;
    GameView& view_;
    hint::HintSlot& hints_;
    HelpPager& helpPager_;
    wxTimer frameTimer_;
    Clock timerDue_ = 0;
    bool timerArmed_ = false;
    Clock lastTick_ = 0;
    Clock lastBadgeFrame_ = 0;
    // The RESET button showed its armed picture at the last tick.
    bool resetShownArmed_ = false;
    // The window has asked for the display's focus once it showed.
    bool focusTaken_ = false;
    std::unique_ptr<GameKeys> keys_;
    std::unique_ptr<CardKeys> cards_;
    // Where the pointer was last seen on the canvases (screen pixels).
    std::optional<wxPoint> lastPointer_;
    Clock lastHintFrame_ = 0;
    // The background's design size and the window scale chosen or suggested for it (before
    // a small screen shrinks it).
    wxSize designSize_;
    double windowChoice_ = 1.0;
    // Keeps a new scale choice and lays the window out at it.
    bool ChooseWindowScale(double next);
    // Whether the layout last applied was full screen, and where the window stood before.
    bool shownFullScreen_ = false;
    std::optional<wxPoint> windowedPlace_;
};
