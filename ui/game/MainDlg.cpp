#include "MainDlg.h"

#include "AppIcon.h"
#include "AppServices.h"
#include "BoardEffects.h"
#include "CardKeys.h"
#include "CommandIds.h"
#include "DataFile.h"
#include "GLWin.h"
#include "Game.h"
#include "GameKeys.h"
#include "GameView.h"
#include "GlBackWin.h"
#include "GlBar.h"
#include "GlBonus.h"
#include "GlButton.h"
#include "GlDynamicSlaveButton.h"
#include "GlHelp.h"
#include "GlHint.h"
#include "GlMenuButton.h"
#include "GlMoves.h"
#include "GlResetButton.h"
#include "GlScore.h"
#include "GlSemaforEnd.h"
#include "GlSemaforStart.h"
#include "GlSeries.h"
#include "GlSetup.h"
#include "GlSlaveButton.h"
#include "GlStat.h"
#include "GlTime.h"
#include "HelpPager.h"
#include "HintSlot.h"
#include "ImageFile.h"
#include "LayoutFile.h"
#include "PanelPlacement.h"
#include "ScreenScale.h"
#include "SwapPacing.h"
#include "TextureSet.h"
#include "WindowScale.h"

#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/settings.h>

#include <algorithm>

namespace {

void Place(wxWindow* window, const LayoutRect& r)
{
    window->SetSize(r.x, r.y, r.width, r.height);
}

// The badge turns at a modest frame rate: smooth enough for its slow turn, cheap at rest.
// A frame comes only once the badge has moved a pixel since the last one: the start and
// the end of a turn creep.
constexpr Clock BadgeFrameMilliseconds = 50;
constexpr double BadgeFramePixels = 1.0;
// The hint's blink takes most of a second each way: 25 frames a second show it smoothly.
constexpr Clock HintFrameMilliseconds = 40;

} // namespace

MainDlg::MainDlg(AppServices& app, Game& game, GameView& view, hint::HintSlot& hints,
                 HelpPager& help, const wxString& title, const wxSize& size)
    : app_(app), game_(game), view_(view), hints_(hints), helpPager_(help)
{
    SetExtraStyle(GetExtraStyle() | wxWS_EX_BLOCK_EVENTS);
    Create(nullptr, DialogId, title, wxDefaultPosition, size, wxBORDER_NONE | wxFRAME_SHAPED,
           "dialog");
    SetIcons(DravoIcons()); // for the task bar and the window switcher
    BuildPanels();

    Bind(wxEVT_PAINT, &MainDlg::OnPaint, this);
    Bind(wxEVT_ERASE_BACKGROUND, &MainDlg::OnEraseBackground, this);
    Bind(wxEVT_CHAR, &MainDlg::OnKey, this);
    Bind(wxEVT_KEY_DOWN, &MainDlg::OnKey, this);
    Bind(wxEVT_CHAR_HOOK, &MainDlg::OnCharHook, this);
    Bind(wxEVT_CLOSE_WINDOW, &MainDlg::OnClose, this);

    ApplyLayout();

    frameTimer_.SetOwner(this);
    Bind(wxEVT_TIMER, &MainDlg::OnFrameTimer, this);
}

MainDlg::~MainDlg()
{
    if (board != nullptr)
        board->keyboardCursor = nullptr;
    frameTimer_.Stop();
}

void MainDlg::BuildPanels()
{
    backWin = new GlBackWin(this, app_, screen);
    board = new GLWin(backWin, game_, view_, hints_);
    GlBackWin::ShowColourBeforeFirstFrame(*board, GetBackgroundColour());
    // The board builds its textures from the pictures the back canvas decodes, so the
    // back canvas gets the first go at every paint of the board.
    board->Bind(wxEVT_PAINT, &MainDlg::OnBoardPaint, this);
    keys_ = std::make_unique<GameKeys>(
        board->logic(), [this](GameKeys::Command c) { OnKeyCommand(static_cast<int>(c)); });
    board->keyboardCursor = &keys_->cursor;
    keys_->menuOpen = [this] { return cards_ && cards_->MenuPicked(); };
    // Whatever a paint shows or the pointer does may start an animation: ask for a tick.
    backWin->Bind(wxEVT_PAINT, &MainDlg::OnCanvasEvent, this);
    for (wxWindow* canvas : {static_cast<wxWindow*>(backWin), static_cast<wxWindow*>(board)})
        for (const wxEventTypeTag<wxMouseEvent>& type :
             {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_LEFT_DCLICK, wxEVT_MOTION, wxEVT_LEAVE_WINDOW})
            canvas->Bind(type, &MainDlg::OnCanvasEvent, this);

    MasterWindow& host = *backWin;
    hintPanel = host.AddSlave<GlHint>(screen, hints_);
    for (int i = 0; i < 4; ++i)
        menuButtons[static_cast<std::size_t>(i)] =
            host.AddSlave<GlMenuButton>(screen, hints_, cmd::OpenSetup + i);
    stat = host.AddSlave<GlStat>();
    statReset = host.AddSlave<GlResetButton>(ModeStatistics, cmd::ResetStatistics);
    stat->resetButton = statReset;
    bonus = host.AddSlave<GlBonus>();
    score = host.AddSlave<GlScore>();
    startLight = host.AddSlave<GlSemaforStart>();
    endLight = host.AddSlave<GlSemaforEnd>();
    bar = host.AddSlave<GlBar>();
    time = host.AddSlave<GlTime>();
    moves = host.AddSlave<GlMoves>();
    badge = host.AddSlave<GlDynamicSlaveButton>();
    badge->selectedChoice = [this] { return screen.selectedChoice; };
    screen.badge = badge;
    series = host.AddSlave<GlSeries>();
    matrixMenu = host.AddSlave<GlSlaveButton>(ModeMatrixMenu, 0);
    for (const auto& [id, key] : GameChoiceKeys())
        gameButtons.push_back(host.AddSlave<GlButton>(screen, hints_, id));
    redo = host.AddSlave<GlSlaveButton>(255, cmd::HintRedo);
    undo = host.AddSlave<GlSlaveButton>(255, cmd::HintUndo);
    hintButton = host.AddSlave<GlSlaveButton>(255, cmd::ShowHint);
    help = host.AddSlave<GlHelp>(helpPager_);
    helpPrevious = host.AddSlave<GlSlaveButton>(ModeHelp, cmd::HelpPrevious);
    helpExit = host.AddSlave<GlSlaveButton>(ModeHelp, cmd::HelpExit);
    helpNext = host.AddSlave<GlSlaveButton>(ModeHelp, cmd::HelpNext);
    help->previousButton = helpPrevious;
    help->exitButton = helpExit;
    help->nextButton = helpNext;
    setup = host.AddSlave<GlSetup>();
    // Sound, music, full screen, automatic hint, scale, hint style: a hover box, then its
    // tick box on top.
    const GlSetup::Option options[] = {GlSetup::Sound,    GlSetup::Music, GlSetup::FullScreen,
                                       GlSetup::AutoHint, GlSetup::Scale, GlSetup::HintStyle};
    const int commands[] = {cmd::ToggleSounds,   cmd::ToggleMusic,      cmd::ToggleFullScreen,
                            cmd::ToggleAutoHint, cmd::CycleWindowScale, cmd::ToggleHintStyle};
    static_assert(std::size(options) == GlSetup::OptionCount);
    for (std::size_t i = 0; i < GlSetup::OptionCount; ++i) {
        const auto option = static_cast<std::size_t>(options[i]);
        setup->hoverBoxes[option] = host.AddSlave<GlSlaveButton>(ModeSetup, commands[i]);
        setup->tickBoxes[option] = host.AddSlave<GlSlaveButton>(ModeSetup, commands[i]);
    }

    // The choices mark the game the window opens on (a saved 7 x 7 ZEN game, say).
    screen.selectedChoice = GameScreenState::ChoiceOf(game_.boardSize, game_.gameType);
    cards_ = std::make_unique<CardKeys>(host, screen, view_);
    cards_->menu.assign(menuButtons.begin(), menuButtons.end());
    cards_->gameChoices.assign(gameButtons.begin(), gameButtons.end());
    // In the order the card shows them.
    for (const GlSetup::Option option : options)
        cards_->setup.push_back(setup->hoverBoxes[static_cast<std::size_t>(option)]);
    cards_->statistics = {statReset};

    backWin->matrixMenuButton = matrixMenu;
    backWin->hintButton = hintButton;
    backWin->undoButton = undo;
    backWin->redoButton = redo;
}

bool MainDlg::ApplyLayout()
{
    SetName("DravoGame");
    const std::string sizeFolder = game_.DataPath(false);
    // The layout needs only the background's size: the picture itself is decoded when its
    // texture is made, and dropped right after.
    int backgroundWidth = 0;
    int backgroundHeight = 0;
    if (!PictureSize(sizeFolder, "background.png", backgroundWidth, backgroundHeight))
        return false;
    view_.screenMode = ModeGame;
    screen.menuOpen = false;

    LayoutMap layout = ReadLayoutFile(FindDataFile(sizeFolder, "prozori-shaped.dat"), true);
    ResolveBackground(layout, backgroundWidth, backgroundHeight);
    const wxSize work = window_scale::WorkArea(this);
    const LayoutRect design = layout["background:"];
    designSize_ = wxSize(design.width, design.height);
    windowChoice_ = window_scale::Preferred(this, designSize_, game_.config());
    FitLayoutToScreen(layout, game_.fullScreenOn, work.x, work.y,
                      window_scale::ForWindow(this, designSize_, game_.config()));
    const PanelPlacement p = PanelPlacement::FromLayout(layout);

    // Leaving full screen puts the window back where the player had it.
    if (game_.fullScreenOn && !shownFullScreen_)
        windowedPlace_ = GetPosition();
    Place(this, p.background);
    if (!game_.fullScreenOn && shownFullScreen_ && windowedPlace_)
        Move(*windowedPlace_);
    // Full screen on or off shows the window anew; the focus went with the window as it
    // was hidden, and without a window manager nothing gives it back: it is taken again
    // once the window shows.
    if (game_.fullScreenOn != shownFullScreen_)
        focusTaken_ = false;
    shownFullScreen_ = game_.fullScreenOn;
    // The design fills the window, or in full screen its centred part; the window's own
    // ground shows around it.
    const LayoutRect place = layout[CanvasKey];
    const wxSize client =
        place.width > 0 && place.height > 0 ? wxSize(place.width, place.height) : GetClientSize();
    // Device pixels to a pixel of the design: a magnified window draws the larger pictures.
    SetPictureScale(client.x * GetContentScaleFactor() / std::max(1, design.width));
    backWin->SetSize(place.x, place.y, client.x, client.y);
    backWin->canvasRect = LayoutRect{0, 0, client.x, client.y};
    Refresh();
    backWin->backgroundImage.reset();
    backWin->InvalidateTextures();
    Place(board, p.frame);

    hintPanel->rect = p.hintWin;
    hintPanel->matrix = p.hintWinMatrix;
    hintPanel->monitor = p.hintWinMonitor;
    screen.menuArea = p.menu;
    for (std::size_t i = 0; i < menuButtons.size(); ++i) {
        menuButtons[i]->rect = p.menuEntries[i];
        const auto [lower, upper] = MenuStrip(static_cast<int>(i));
        menuButtons[i]->lower = lower;
        menuButtons[i]->upper = upper;
    }
    stat->rect = p.stat;
    stat->gameName = p.statGameName;
    stat->averageWin = p.statAverageWin;
    stat->bestWin = p.statBestWin;
    stat->winNo = p.statWinNo;
    stat->lossNo = p.statLossNo;
    statReset->rect = p.statReset;
    statReset->normalTexture = 0;
    statReset->hoverTexture = app_.Textures().Name("stat-reset.png");
    bonus->rect = p.bonus;
    bonus->basic = p.bonusBasic;
    bonus->time = p.bonusTime;
    bonus->moves = p.bonusMoves;
    bonus->total = p.bonusTotal;
    score->rect = layout["points:"];
    startLight->rect = layout["start:"];
    endLight->rect = layout["end:"];
    bar->rect = layout["bar:"];
    time->rect = layout["time:"];
    moves->rect = layout["moves:"];
    badge->rect = layout["game_badge:"];
    series->rect = layout["series:"];
    matrixMenu->rect = layout["matrix_menu:"];
    matrixMenu->normalTexture = 0;
    matrixMenu->hoverTexture = app_.Textures().Name("MatrixMenu.png");
    const auto& choices = GameChoiceKeys();
    for (std::size_t i = 0; i < gameButtons.size(); ++i)
        gameButtons[i]->rect = layout[choices[i].second];
    redo->rect = layout["redo:"];
    undo->rect = layout["undo:"];
    hintButton->rect = layout["hint:"];
    help->rect = p.stat;
    helpPrevious->rect = p.helpPrevious;
    helpNext->rect = p.helpNext;
    help->previousPlace = p.helpPrevious;
    help->nextPlace = p.helpNext;
    setup->rect = p.setup;
    // In the order of GlSetup::Option.
    const LayoutRect boxes[] = {p.setupMusic,    p.setupSound, p.setupFullScreen,
                                p.setupAutoHint, p.setupScale, p.setupHintStyle};
    static_assert(std::size(boxes) == GlSetup::OptionCount);
    setup->windowScale = windowChoice_;
    for (std::size_t i = 0; i < GlSetup::OptionCount; ++i) {
        setup->hoverBoxes[i]->rect = boxes[i];
        setup->tickBoxes[i]->rect = boxes[i];
    }
    return true;
}

void MainDlg::LeaveWinScreen()
{
    game_.LeaveWinScreen();
}

void MainDlg::OnBoardPaint(wxPaintEvent& event)
{
    if (!backWin->FirstFrameShown()) {
        // The background goes first; the board follows once the pictures are loaded.
        wxPaintDC dc(board);
        return;
    }
    backWin->LoadTexturesIfDue();
    RequestTick();
    event.Skip();
}

void MainDlg::OnCanvasEvent(wxEvent& event)
{
    // A paint of the back canvas shows the badge where it is now: its next frame need
    // only redraw from there.
    if (event.GetEventType() == wxEVT_PAINT && event.GetEventObject() == backWin &&
        badge != nullptr)
        badge->MarkShown();
    // Once it shows, the window takes the display's focus: the keys reach it wherever the
    // pointer is, also without a window manager (and after the closing screen of an
    // earlier run handed the focus back to the root window).
    if (event.GetEventType() == wxEVT_PAINT && event.GetEventObject() == backWin && !focusTaken_) {
        focusTaken_ = true;
        CallAfter([this] { Raise(); });
    }
    // The pointer takes over from the keys' pick once it moves or presses (the crossings
    // a window manager causes as windows come and go leave it where it was).
    if (auto* mouse = dynamic_cast<wxMouseEvent*>(&event)) {
        wxPoint at = mouse->GetPosition();
        if (auto* canvas = dynamic_cast<wxWindow*>(event.GetEventObject()))
            at = canvas->ClientToScreen(at);
        const bool moved = lastPointer_ && *lastPointer_ != at;
        if (event.GetEventType() != wxEVT_LEAVE_WINDOW)
            lastPointer_ = at;
        if ((moved || event.GetEventType() == wxEVT_LEFT_DOWN) && backWin->keyFocus() != nullptr) {
            cards_->Drop();
            backWin->Refresh(false);
        }
    }
    // A click keeps the keys with the game window's canvases.
    if (event.GetEventType() == wxEVT_LEFT_DOWN)
        if (auto* canvas = dynamic_cast<wxWindow*>(event.GetEventObject()))
            if (FindFocus() != canvas)
                canvas->SetFocus();
    RequestTick();
    event.Skip();
}

void MainDlg::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    // The ground around the design in full screen (the canvas covers the rest).
    dc.SetBackground(wxBrush(wxColour(0xEE, 0xE8, 0xDF)));
    dc.Clear();
    RequestTick();
}

void MainDlg::OnEraseBackground(wxEraseEvent&) {}

void MainDlg::RequestTickAt(Clock at)
{
    const Clock now = app_.Now();
    const Clock due = std::max({at, lastTick_ + swap_pacing::FrameMilliseconds(), now});
    if (timerArmed_ && frameTimer_.IsRunning() && timerDue_ <= due)
        return;
    timerDue_ = due;
    timerArmed_ = true;
    frameTimer_.StartOnce(static_cast<int>(std::max<Clock>(1, due - now)));
}

void MainDlg::OnFrameTimer(wxTimerEvent&)
{
    timerArmed_ = false;
    Tick();
}

void MainDlg::Tick()
{
    if (!IsShown() || board == nullptr || backWin == nullptr)
        return;
    const Clock now = app_.Now();
    lastTick_ = now;
    const Clock frame = swap_pacing::FrameMilliseconds();
    Clock next = board_effects::NoTick;

    const board_effects::TickResult effects = board_effects::Tick(board->logic());
    if (effects.onlyHintBlinks && view_.glReady) {
        // Only the hint blinks: its own cells at a modest rate, not the whole board at the
        // display's.
        const bool due = now - lastHintFrame_ >= HintFrameMilliseconds - frame / 2;
        if (due) {
            if (!board->ShowHintAreas())
                board->Refresh(false);
            lastHintFrame_ = now;
        }
        next = std::min(next, lastHintFrame_ + HintFrameMilliseconds);
    } else {
        if (effects.boardChanged || !view_.glReady)
            board->Refresh(false);
        if (effects.animating)
            next = now + frame;
    }
    next = std::min(next, effects.wakeAt);

    bool repaintBack = effects.panelsChanged;
    // An armed RESET gives up when the pointer (or the keys' pick) leaves it, the card
    // closes or time runs out.
    if (statReset->confirm.Armed(now) && (!statReset->Lit() || view_.screenMode != ModeStatistics))
        statReset->confirm.Cancel();
    const bool resetArmed = statReset->confirm.Armed(now);
    if (resetArmed != resetShownArmed_)
        repaintBack = true;
    resetShownArmed_ = resetArmed;
    if (resetArmed)
        next = std::min(next, statReset->confirm.ExpiresAt());
    if (backWin->TickFade(now) || !bar->Advance()) {
        repaintBack = true;
        next = std::min(next, now + frame);
    }

    bool badgeFrame = false;
    if (badge->ModeActive()) {
        const bool moving = badge->Tick(now);
        const bool due = now - lastBadgeFrame_ >= BadgeFrameMilliseconds - frame / 2;
        const double moved = badge->PixelsMovedSinceShown();
        // Where it came to rest is always shown, however little that moved it.
        const bool changed = moving ? moved >= BadgeFramePixels : moved > 0.0;
        badgeFrame = due && changed;
        if (moving || (changed && !badgeFrame))
            next = std::min(next, (due ? now : lastBadgeFrame_) + BadgeFrameMilliseconds);
        if (!moving)
            next = std::min(next, badge->nextChange);
    }

    if (repaintBack) {
        backWin->Refresh(false);
    } else {
        // The clock's second and the badge's turn redraw only their own rectangles.
        if (effects.clockChanged && !backWin->ShowArea(time->rect, "clock"))
            backWin->Refresh(false);
        if (badgeFrame && !backWin->ShowArea(badge->ChangedArea(), "badge"))
            backWin->Refresh(false);
    }
    if (badgeFrame || repaintBack) {
        lastBadgeFrame_ = now;
        badge->MarkShown();
    }
    if (next != board_effects::NoTick)
        RequestTickAt(next);
}

void MainDlg::OnCharHook(wxKeyEvent& event)
{
    // Every key pressed anywhere in the window comes here first. Ctrl+plus and Ctrl+minus
    // make the whole window larger or smaller; the game's own keys go to the board.
    if (event.ControlDown() && !event.AltDown()) {
        switch (event.GetKeyCode()) {
        case '+':
        case '=':
        case WXK_NUMPAD_ADD:
            StepWindowScale(1);
            return;
        case '-':
        case '_':
        case WXK_NUMPAD_SUBTRACT:
            StepWindowScale(-1);
            return;
        default:
            break;
        }
    }
    if (!keys_ || !keys_->OnKey(event.GetKeyCode(), event.ControlDown(), event.ShiftDown())) {
        event.Skip();
        return;
    }
    board->Refresh(false);
    RequestTick();
}

bool MainDlg::StepWindowScale(int step)
{
    // Full screen fills the screen whatever the choice.
    if (game_.fullScreenOn || designSize_.x <= 0 || designSize_.y <= 0)
        return false;
    const wxSize work = window_scale::WorkArea(this);
    return ChooseWindowScale(screen_scale::StepChoice(
        windowChoice_, step,
        screen_scale::ChoicesThatFit(designSize_.x, designSize_.y, work.x, work.y)));
}

bool MainDlg::CycleWindowScale()
{
    if (designSize_.x <= 0 || designSize_.y <= 0)
        return false;
    const wxSize work = window_scale::WorkArea(this);
    const double next = screen_scale::CycleChoice(
        windowChoice_, screen_scale::ChoicesThatFit(designSize_.x, designSize_.y, work.x, work.y));
    if (game_.fullScreenOn && next != windowChoice_) {
        // Full screen fills the screen whatever the choice: it is kept for later.
        window_scale::Choose(game_.config(), next);
        windowChoice_ = next;
        setup->windowScale = next;
        backWin->Refresh(false);
        return true;
    }
    // The page stays open for another click, as after the other options.
    const int mode = view_.screenMode;
    const bool changed = ChooseWindowScale(next);
    view_.screenMode = mode;
    return changed;
}

bool MainDlg::ChooseWindowScale(double next)
{
    if (next == windowChoice_)
        return false;
    // Kept for the next start even when this write fails: the change is shown either way.
    window_scale::Choose(game_.config(), next);
    const bool wasDouble = TakesDoubleSize(PictureScale());
    ApplyLayout();
    if (TakesDoubleSize(PictureScale()) != wasDouble) {
        // Pictures of the other size: the tiles are read again and both canvases rebuild
        // their textures, as after a new game.
        game_.host().Refresh(GameChange::Deal);
        view_.glReady = false;
    }
    Refresh(false);
    RequestTick();
    return true;
}

void MainDlg::OnKey(wxKeyEvent&)
{
    // The game's keys are taken by the char hook first; what reaches the dialog itself is
    // not the game's.
}

void MainDlg::OnKeyCommand(int id)
{
    using Command = GameKeys::Command;
    const auto command = static_cast<Command>(id);
    const auto menu = [](int id) {
        if (wxTheApp != nullptr)
            wxTheApp->QueueEvent(new wxCommandEvent(wxEVT_MENU, id));
    };
    switch (command) {
    case Command::Undo:
        menu(cmd::Undo);
        break;
    case Command::Redo:
        menu(cmd::Redo);
        break;
    case Command::ShowHint:
        app_.PostGlCommand(cmd::ShowHint);
        break;
    case Command::NewGame: {
        // Only a game that would count as abandoned is asked about (a won one is over).
        if (game_.moveCount > 0 && game_.dirty) {
            // Titled and with answers that say what they do; Enter keeps the game, Esc too,
            // and Alt+D deals.
            wxMessageDialog ask(this,
                                "Leave this game and deal a new one? The game you leave counts "
                                "as abandoned in your statistics.",
                                "New game - Dravo Game", wxYES_NO | wxNO_DEFAULT | wxCENTRE);
            ask.SetYesNoLabels("&Deal a new game", "&Keep playing");
            if (ask.ShowModal() != wxID_YES)
                break;
        }
        hints_.clearHint();
        view_.screenMode = ModeGame;
        screen.menuOpen = false;
        // The same size and, in a series, the series' own next game.
        game_.ChangeSize(static_cast<int>(game_.boardSize));
        backWin->Refresh(false);
        board->Refresh(false);
        break;
    }
    case Command::Help:
        app_.PostGlCommand(cmd::OpenHelp);
        break;
    case Command::CloseCard:
        statReset->confirm.Cancel();
        view_.screenMode = ModeGame;
        screen.menuOpen = false;
        cards_->Drop();
        backWin->Refresh(false);
        break;
    case Command::LeaveWinScreen:
        // What a click on the bonus card does.
        view_.screenMode = ModeGame;
        LeaveWinScreen();
        Refresh();
        break;
    case Command::FullScreen:
        app_.PostGlCommand(cmd::ToggleFullScreen);
        break;
    case Command::Quit:
        app_.PostGlCommand(cmd::ExitGame);
        break;
    case Command::HelpPrevious:
        // What the help card's side buttons do.
        app_.PostGlCommand(cmd::HelpPrevious);
        break;
    case Command::HelpNext:
        app_.PostGlCommand(cmd::HelpNext);
        break;
    case Command::HelpFirst:
        helpPager_.First(game_.dataFolder);
        backWin->Refresh(false);
        break;
    case Command::HelpLast:
        helpPager_.Last(game_.dataFolder);
        backWin->Refresh(false);
        break;
    case Command::OpenMenu:
        statReset->confirm.Cancel();
        cards_->ToggleMenu();
        backWin->Refresh(false);
        break;
    case Command::OpenGameChoices: {
        statReset->confirm.Cancel();
        GlSlaveWindow* marked = nullptr;
        for (GlButton* choice : gameButtons)
            if (choice->commandId == screen.selectedChoice)
                marked = choice;
        cards_->OpenGameChoices(marked);
        backWin->Refresh(false);
        break;
    }
    case Command::OpenSetup:
        // What the menu's SETUP does.
        screen.menuOpen = false;
        cards_->PickFirstSetupEntry();
        app_.PostGlCommand(cmd::OpenSetup);
        break;
    case Command::OpenStatistics:
        screen.menuOpen = false;
        cards_->Drop();
        app_.PostGlCommand(cmd::OpenStatistics);
        break;
    case Command::PickUp:
    case Command::PickDown:
    case Command::PickLeft:
    case Command::PickRight: {
        const int dx = command == Command::PickLeft ? -1 : (command == Command::PickRight ? 1 : 0);
        const int dy = command == Command::PickUp ? -1 : (command == Command::PickDown ? 1 : 0);
        cards_->Move(dx, dy);
        backWin->Refresh(false);
        break;
    }
    case Command::PickNext:
    case Command::PickPrevious:
        cards_->Cycle(command == Command::PickNext ? 1 : -1);
        backWin->Refresh(false);
        break;
    case Command::Choose:
        cards_->Choose();
        backWin->Refresh(false);
        break;
    }
}

void MainDlg::OnClose(wxCloseEvent&)
{
    hints_.clearHint();
    frameTimer_.Stop();
    Hide();
    Destroy();
}
