#include "Game.h"
#include "MoveRules.h"

#include "AtomicFileConfig.h"
#include "ColourFile.h"
#include "CommandIds.h"
#include "DataFile.h"
#include "GoalBoard.h"
#include "PlayerStatistics.h"
#include "SavedGameRecord.h"

#include <wx/confbase.h>
#include <wx/string.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>

namespace {

const char* const kSavedGameKey = "OldGameData";

ColourTable BuiltInColours(unsigned n)
{
    struct Rgb {
        int r, g, b;
    };
    std::vector<Rgb> entries;
    switch (n) {
    case 3:
        entries = {{236, 204, 4}, {76, 116, 116}, {180, 180, 180}, {60, 108, 36}};
        break;
    case 5:
        entries = {{79, 127, 31},  {238, 176, 41}, {30, 43, 121},
                   {75, 159, 223}, {161, 78, 36},  {30, 19, 15}};
        break;
    case 7:
        entries = {{106, 97, 150}, {220, 199, 240}, {231, 92, 33}, {238, 17, 122},
                   {254, 177, 1},  {157, 141, 63},  {72, 60, 38},  {121, 206, 64}};
        break;
    case 11:
        entries = {{132, 142, 167}, {248, 231, 167}, {225, 198, 80}, {161, 34, 15},
                   {152, 208, 245}, {222, 133, 3},   {56, 89, 124},  {181, 145, 83},
                   {106, 78, 75},   {230, 204, 230}, {247, 96, 77},  {73, 121, 21}};
        break;
    case 13:
        entries = {{132, 142, 167}, {248, 231, 185}, {225, 198, 80}, {161, 34, 15},
                   {152, 208, 245}, {222, 133, 3},   {56, 89, 124},  {181, 145, 83},
                   {106, 78, 75},   {230, 204, 230}, {247, 96, 77},  {73, 121, 21},
                   {227, 162, 142}, {231, 249, 199}};
        break;
    default:
        return {};
    }
    ColourTable table{Colour{255, 255, 255, 255}};
    for (const auto& e : entries)
        table.push_back(Colour{static_cast<std::uint8_t>(e.r), static_cast<std::uint8_t>(e.g),
                               static_cast<std::uint8_t>(e.b), 255});
    return table;
}

unsigned SizeOfCommand(int command)
{
    switch (command) {
    case cmd::Size3:
        return 3;
    case cmd::Size5:
        return 5;
    case cmd::Size7:
        return 7;
    case cmd::Size11:
        return 11;
    case cmd::Size13:
        return 13;
    default:
        return command > 0 ? static_cast<unsigned>(command) : 0;
    }
}

int TypeOfCommand(int command)
{
    switch (command) {
    case cmd::TypeBasic:
        return TypeBasic;
    case cmd::TypeFixed:
        return TypeFixed;
    case cmd::TypeHidden:
        return TypeHidden;
    case cmd::TypeZen:
        return TypeZen;
    default:
        return command;
    }
}

int Draw(GameRandom& random, int n)
{
    const int v = random.Next() % n;
    return v < 0 ? v + n : v;
}

wxString Wx(const std::string& s)
{
    return wxString::FromUTF8(s.c_str());
}

// A switch as the file has it: any number but 0 is on, anything else leaves the default.
// (The library's own reading of a switch warns in a dialog about a number other than 0
// or 1, and that dialog opened under the start screen.)
bool ReadSwitch(const wxConfigBase& config, const char* key, bool fallback)
{
    long value = 0;
    return config.Read(key, &value) ? value != 0 : fallback;
}

int CountSet(const std::vector<bool>& flags)
{
    return static_cast<int>(std::count(flags.begin(), flags.end(), true));
}

} // namespace

std::string GameTypeName(int gameType)
{
    switch (gameType) {
    case TypeBasic:
        return "BASIC";
    case TypeFixed:
        return "FIXED";
    case TypeHidden:
        return "HIDDEN";
    case TypeZen:
        return "ZEN";
    default:
        return "";
    }
}

std::string FormatClock(int seconds)
{
    const int hours = seconds / 3600;
    const int minutes = (seconds % 3600) / 60;
    const int secs = seconds % 60;
    char text[48];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", hours, minutes, secs);
    return text;
}

Game::Game(GameHost& host, GameClock& clock, GameRandom& random, wxConfigBase& config)
    : host_(host), clock_(clock), random_(random), config_(config)
{
    autoHintTimer.start = clock_.Now();
    FillReferenceTables();
}

Game::~Game() = default;

// ---------------------------------------------------------------- game rules

void Game::NewGame(unsigned n)
{
    // Only odd prime sides make a goal whose lines all meet at the yin-yang.
    if (!IsBoardSize(n))
        return;
    boardComplete = false;
    scored_ = false;
    ArmAutoHint(n);
    undoStack.clear();
    redoStack.clear();
    boardSize = n;
    ReloadColours();
    host_.Refresh(GameChange::Deal);
    PlaceHiddenCells();
    goalBoard = MakeGoalBoard(n);
    paths = MakePaths(goalBoard);
    pathComplete.assign(n + 1, false);
    missingValues.clear();
    completedColours.clear();
    startBoard = goalBoard;
    scrambleMoves.clear();
    par = 0;
    parProven = false;
    random_.Reseed(static_cast<unsigned>(clock_.WallSeconds()));

    const int side = static_cast<int>(n);
    do {
        for (int pass = 0; pass < side; ++pass) {
            const int r = Draw(random_, side);
            const int c = Draw(random_, side);
            const int rowShift = Draw(random_, side) + 1;
            startBoard.rotateRow(rowShift, r);
            const int columnShift = Draw(random_, side) + 1;
            startBoard.rotateColumn(columnShift, c);
            scrambleMoves.push_back(Move::Row(r, rowShift));
            scrambleMoves.push_back(Move::Column(c, columnShift));
        }
        board = startBoard;
    } while (CheckCompletion(true));

    // Undoing the deal's shifts solves it: a first par. Zen deals move on from there, and
    // FIXED games may not slide the yin-yang's lines, so theirs wait for the planner.
    if (gameType == TypeBasic || gameType == TypeHidden)
        par = static_cast<int>(
            std::count_if(scrambleMoves.begin(), scrambleMoves.end(),
                          [side](const Move& m) { return WrapIndex(m.amount, side) != 0; }));

    if (gameType == TypeZen)
        DealZen();
    dealtBoard = board;

    secondMark = clock_.Now();
    elapsedSeconds = 0;
    moveCount = 0;
    host_.Refresh(GameChange::NewGame);
}

void Game::PlaceHiddenCells()
{
    hiddenCells.clear();
    if (gameType != TypeHidden)
        return;
    const int side = static_cast<int>(boardSize);
    const Cell centre{side / 2, side / 2};
    for (int i = 0; i < side - 1; ++i) {
        for (;;) {
            const int r = Draw(random_, side);
            const int c = Draw(random_, side);
            const Cell cell{r, c};
            if (cell != centre && !hiddenCells.contains(cell)) {
                hiddenCells.insert(cell);
                break;
            }
        }
    }
}

void Game::DealZen()
{
    const int side = static_cast<int>(boardSize);
    const int count = side + 1;
    do {
        board = goalBoard;
        std::vector<int> order(count);
        for (int i = 0; i < count; ++i)
            order[i] = i + 1;
        for (int k = 0; k < 10 * side; ++k) {
            const int x = random_.Next();
            int i = static_cast<int>(x / 32768.0 * (count - 2));
            i = std::clamp(i, 0, count - 1);
            const int v = order[i];
            order.erase(order.begin() + i);
            order.push_back(v);
        }
        for (int j = 0; j < count; ++j)
            for (const Cell& cell : paths[j])
                board.at(cell.row, cell.col) = order[j];
    } while (board.equals(goalBoard));
    const int a = Draw(random_, side);
    const int c = Draw(random_, side);
    board.rotateAllColumns(a - 1);
    board.rotateAllRows(c - 1);
    CheckCompletion(true);
}

void Game::ReloadColours()
{
    colourTable.clear();
    ReadColourFile(FindDataFile(DataPath(false), "boje.dat"), colourTable);
    if (colourTable.size() < boardSize + 2)
        colourTable = BuiltInColours(boardSize);
}

void Game::ChangeSize(int command)
{
    unsigned n = SizeOfCommand(command);
    Tournament* t = ActiveTournament();
    if (t) {
        n = t->games[t->current].first;
        tournamentFinished = false;
    }
    if (!IsBoardSize(n))
        return;
    // A size whose folder lacks a picture (or holds one cut short) could not be drawn:
    // keep the game.
    const std::string missing = MissingSizePicture(dataFolder, n);
    if (!missing.empty()) {
        host_.ReportMissingPicture(missing);
        return;
    }
    LeaveCurrentGame([&] {
        const unsigned oldSize = boardSize;
        NewGame(n);
        if (t)
            SetGameType(t->games[t->current].second);
        ArmAutoHint(n + 3);
        if (n != oldSize) {
            host_.Refresh(GameChange::BoardSize);
            CheckCompletion(false);
            host_.Refresh(GameChange::State);
        }
    });
}

void Game::LeaveCurrentGame(const std::function<void()>& startNext)
{
    // A loss and the game that replaces the abandoned one reach the store together. The
    // loss counts under the game left, before the next one changes the prefix.
    StoreUpdate update(config_);
    const bool abandoned = dirty;
    if (abandoned)
        Statistics().RecordLoss();
    dirty = false;
    startNext();
    if (abandoned)
        SaveGame();
}

void Game::SetGameType(int command)
{
    gameType = TypeOfCommand(command);
    NewGame(boardSize);
    host_.Refresh(GameChange::State);
}

void Game::RestartGame()
{
    secondMark = clock_.Now();
    elapsedSeconds = 0;
    moveCount = 0;
    board = startBoard;
    scored_ = false;
    ReloadColours();
    undoStack.clear();
    NoteChange();
    host_.Refresh(GameChange::State);
}

void Game::Undo()
{
    if (undoStack.empty())
        return;
    redoStack.push_back(board);
    board = undoStack.back();
    undoStack.pop_back();
    if (undoStack.empty())
        dirty = false;
    NoteChange();
    CheckCompletion(false);
    host_.Refresh(GameChange::State);
}

void Game::Redo()
{
    if (redoStack.empty())
        return;
    undoStack.push_back(board);
    dirty = true;
    board = redoStack.back();
    redoStack.pop_back();
    NoteChange();
    CheckCompletion(false);
}

void Game::BeginDrag()
{
    PlayEffect(SoundPress);
    moveStart_ = board;
    undoStack.push_back(board);
    redoStack.clear();
}

bool Game::MoveAllowed(const Move& move) const
{
    return ::MoveAllowed(gameType, board, move);
}

void Game::EndDrag(const Move& requested)
{
    const Move move = MoveAllowed(requested) ? requested : Move{};
    ApplyMove(board, move);
    if (move.kind == MoveKind::YinYangExchange) {
        // Shown as a spin: no move is counted, the hint still follows it.
        CheckCompletion(false);
        if (!won && moveFollower_)
            moveFollower_();
        host_.Refresh(GameChange::State);
        return;
    }
    ArmAutoHint(boardSize);
    if (move.kind != MoveKind::WholeTorus && !board.equals(moveStart_)) {
        PlayEffect(SoundMove);
        dirty = true;
        if (moveCount < kMostMoves)
            ++moveCount;
        NoteChange();
        if (moveFollower_)
            moveFollower_();
    }
    CheckCompletion(false);
    host_.Refresh(GameChange::State);
}

void Game::PlayMove(const Move& move)
{
    BeginDrag();
    EndDrag(move);
}

void Game::LeaveWinScreen()
{
    if (!won)
        return;
    // The screen mode is the caller's: the back canvas keeps the bonus screen so that the
    // same press reaches the bonus card, not the menu entries it covers.
    won = false;
    ChangeSize(static_cast<int>(boardSize));
    if (Tournament* t = ActiveTournament())
        SetGameType(t->games[t->current].second);
}

void Game::ArmAutoHint(double delaySeconds)
{
    autoHintTimer.delay = delaySeconds;
    autoHintTimer.start = clock_.Now();
    autoHintTimer.fired = false;
}

void Game::PlayEffect(SoundSlot slot)
{
    if (soundsOn)
        host_.PlaySound(slot);
}

// ---------------------------------------------------------------- completion

bool Game::CheckCompletion(bool quiet)
{
    if (host_.HasTopWindow())
        won = false;
    // Nothing to test before the first deal.
    if (board.size() != boardSize || paths.size() != boardSize + 1 || goalBoard.size() != boardSize)
        return false;
    const int before = CountSet(pathComplete);
    const bool solved = gameType == TypeZen ? ZenPathTest() : PathTest();
    if (quiet)
        return solved;
    if (CountSet(pathComplete) > before)
        host_.Refresh(GameChange::PathsCompleted);
    if (!solved)
        return false;
    if (!scored_)
        ProcessWin();
    return true;
}

bool Game::PathTest()
{
    const int side = static_cast<int>(boardSize);
    int zr = 0;
    int zc = 0;
    board.findZero(zr, zc);
    const int dr = zr - side / 2;
    const int dc = zc - side / 2;
    auto valueAt = [&](const Cell& goalCell) {
        return board.at(goalCell.row + dr + side, goalCell.col + dc + side);
    };

    long pairs = 0;
    long equalPairs = 0;
    for (const auto& path : paths)
        for (std::size_t a = 0; a < path.size(); ++a)
            for (std::size_t b = a + 1; b < path.size(); ++b) {
                ++pairs;
                if (valueAt(path[a]) == valueAt(path[b]))
                    ++equalPairs;
            }
    completionRatio = pairs > 0 ? static_cast<double>(equalPairs) / pairs : 0.0;

    missingValues.clear();
    completedColours.clear();
    pathComplete.assign(paths.size(), false);
    int complete = 0;
    for (std::size_t k = 0; k < paths.size(); ++k) {
        const auto& path = paths[k];
        if (path.empty())
            continue;
        const int first = valueAt(path.front());
        const bool same = std::all_of(path.begin(), path.end(),
                                      [&](const Cell& cell) { return valueAt(cell) == first; });
        pathComplete[k] = same;
        if (same) {
            ++complete;
            completedColours[first] =
                colourTable.empty() ? Colour{} : colourTable[(k + 1) % colourTable.size()];
        }
    }
    for (int v = 1; v <= side + 1; ++v)
        if (!completedColours.contains(v))
            missingValues.push_back(v);
    progressCount = static_cast<int>(paths[0].size() + 1) * complete;
    boardComplete = complete == static_cast<int>(paths.size()) && gameType != TypeZen;
    return boardComplete;
}

bool Game::ZenPathTest()
{
    // The goal is read relative to the yin-yang, as in the other types: the zen deal ends
    // with a shift of the whole torus, and the hints plan on the board centred on the
    // yin-yang, so a test at fixed places would leave almost every zen deal unsolvable by
    // following hints.
    const int side = static_cast<int>(boardSize);
    int zr = 0;
    int zc = 0;
    board.findZero(zr, zc);
    const int dr = zr - side / 2;
    const int dc = zc - side / 2;

    completedColours.clear();
    pathComplete.assign(paths.size(), false);
    int count = 0;
    for (std::size_t k = 0; k < paths.size(); ++k) {
        if (paths[k].empty())
            continue;
        const Cell& cell = paths[k].front();
        const int value = board.at(cell.row + dr + side, cell.col + dc + side);
        const int goal = goalBoard.at(cell.row, cell.col);
        if (value == goal) {
            pathComplete[k] = true;
            ++count;
            completedColours[value] =
                colourTable.empty()
                    ? Colour{}
                    : colourTable[static_cast<std::size_t>(goal) % colourTable.size()];
        }
    }
    progressCount = count;
    completionRatio = static_cast<double>(count) / static_cast<double>(paths.size());
    boardComplete = count == static_cast<int>(paths.size());
    return boardComplete;
}

void Game::ProcessWin()
{
    scored_ = true;
    undoStack.clear();
    redoStack.clear();
    host_.Refresh(GameChange::Win);
    completionRatio = 1.0;
    dirty = false;

    auto lookup = [](const std::map<int, double>& table, int key) {
        const auto it = table.find(key);
        return it == table.end() ? 0.0 : it->second;
    };
    const int size = static_cast<int>(boardSize);
    const int f = progressCount;
    const int m = TruncToInt(lookup(movesReference, size) / std::max(moveCount, 1) * 0.5 * f);
    const int seconds = elapsedSeconds == 0 ? 1 : elapsedSeconds;
    const int t = TruncToInt(lookup(timeReference, size) / seconds * 0.5 * f);
    const double mult = lookup(typeMultiplier, gameType);

    basicBonus = TruncToInt(mult * f);
    timeBonus = TruncToInt(mult * t);
    movesBonus = TruncToInt(mult * m);

    Tournament* tour = ActiveTournament();
    if (tour)
        tour->AddWin(mult * f, mult * m, mult * t);
    PlayEffect(SoundWin);
    won = true;
    host_.Refresh(GameChange::Scored);

    // The statistics of the win and the saved game that follows it reach the store in one
    // write: after a crash the won game can be neither lost nor counted twice.
    StoreUpdate update(config_);
    if (!tour) {
        // A series' wins at par are not kept: its statistics are not by size and type.
        Statistics().RecordWin(TruncToInt(mult * (static_cast<double>(f) + t + m)), WonAtPar());
    } else if (tour->AtLastGame()) {
        Statistics().RecordWin(tour->Result(), false);
        tournamentFinished = true;
    }

    if (tour) {
        basicBonus = tour->basicTotal;
        movesBonus = tour->movesTotal;
        timeBonus = tour->timeTotal;
        tour->Advance();
    }
    SaveGame();
}

// ---------------------------------------------------------------- statistics

Tournament* Game::ActiveTournament() const
{
    if (!tournamentActive || !tournament || tournament->games.empty() ||
        tournament->current >= tournament->games.size())
        return nullptr;
    return tournament.get();
}

std::string Game::StatisticsPrefix() const
{
    if (const Tournament* t = ActiveTournament())
        return t->statisticsPrefix();
    return "DV" + std::to_string(boardSize) + "/" + GameTypeName(gameType) + "/";
}

std::string Game::PlayerKey(const std::string& rest) const
{
    return playerName + "/" + rest;
}

PlayerStatistics Game::Statistics()
{
    return PlayerStatistics(config_, playerName, StatisticsPrefix());
}

void Game::ResetStatistics()
{
    Statistics().Reset();
    host_.Refresh(GameChange::State);
}

void Game::FillReferenceTables()
{
    movesReference = {{3, 2.4}, {5, 30.0}, {7, 84.0}, {11, 330.0}, {13, 546.0}};
    timeReference = {{3, 2.4}, {5, 90.0}, {7, 168.0}, {11, 825.0}, {13, 1638.0}};
    typeMultiplier = {{TypeBasic, 10.0}, {TypeFixed, 15.1}, {TypeHidden, 12.0}, {TypeZen, 10.0}};
}

// ---------------------------------------------------------------- tournaments

void Game::StartSameLevelTournament(unsigned size)
{
    if (!IsBoardSize(size))
        return;
    // The game being left is a loss of its own kind, not of the new series.
    LeaveCurrentGame([&] {
        tournament = std::make_unique<SameLevelTournament>(size);
        tournamentActive = true;
        ChangeSize(static_cast<int>(size));
    });
}

void Game::StartSameDifficultyTournament(int type)
{
    LeaveCurrentGame([&] {
        tournament = std::make_unique<SameDifficultyTournament>(type);
        tournamentActive = true;
        ChangeSize(3);
        SetGameType(type);
    });
}

void Game::StartSingleGame(int sizeCommand, int typeCommand)
{
    if (!IsBoardSize(SizeOfCommand(sizeCommand)))
        return;
    LeaveCurrentGame([&] {
        tournamentActive = false;
        ChangeSize(sizeCommand);
        SetGameType(typeCommand);
    });
}

// ---------------------------------------------------------------- saved game

SavedGameRecord Game::SavedRecord() const
{
    SavedGameRecord record;
    record.boardSize = boardSize;
    record.goalBoard = goalBoard;
    record.board = board;
    record.startBoard = startBoard;
    record.elapsedSeconds = elapsedSeconds;
    record.moveCount = moveCount;
    record.gameType = gameType;
    if (gameType == TypeHidden)
        record.hiddenCells.assign(hiddenCells.begin(), hiddenCells.end());
    record.tournamentActive = tournamentActive && tournament;
    if (record.tournamentActive) {
        record.kindLetter = tournament->kindLetter;
        record.current = tournament->current;
        record.basicTotal = tournament->basicTotal;
        record.movesTotal = tournament->movesTotal;
        record.timeTotal = tournament->timeTotal;
    }
    return record;
}

std::string Game::SavedGameText() const
{
    return SavedRecord().text();
}

void Game::SaveGame()
{
    WriteSavedGame();
    dirty = false;
}

void Game::WriteSavedGame()
{
    // A failed write stays pending in the store, which tries again and tells the player.
    config_.Write(Wx(PlayerKey(kSavedGameKey)), Wx(SavedGameText()));
    saveDue_ = -1;
}

void Game::NoteChange()
{
    if (saveDue_ < 0)
        saveDue_ = clock_.Now() + kSaveDelay;
}

void Game::SaveIfDue()
{
    // Not SaveGame: the game stays in progress, and leaving it still counts as a loss.
    if (saveDue_ >= 0 && clock_.Now() >= saveDue_)
        WriteSavedGame();
}

void Game::SetAsideRefusedGame(const std::string& value)
{
    std::string keptAs;
    if (auto* store = dynamic_cast<AtomicFileConfig*>(&config_))
        keptAs =
            store->KeepAside("saved-game" + (playerName.empty() ? "" : "-" + playerName), value);
    // Kept: it leaves the store, so the player is told once. Otherwise it stays there
    // until a save replaces it: it is still the player's.
    if (!keptAs.empty())
        config_.DeleteEntry(Wx(PlayerKey(kSavedGameKey)), false);
    host_.ReportRefusedSavedGame(keptAs);
}

bool Game::HasSavedGame() const
{
    return config_.HasEntry(Wx(PlayerKey(kSavedGameKey)));
}

void Game::LoadGame()
{
    wxString value;
    SavedGameRecord saved;
    // A damaged value is refused as a whole, as if there were none. The whole value
    // counts: text after a NUL too.
    const bool stored = config_.Read(Wx(PlayerKey(kSavedGameKey)), &value);
    if (!stored || !saved.parse(value.utf8_string())) {
        if (stored)
            SetAsideRefusedGame(value.utf8_string());
        NewGame(3);
    } else {
        NewGame(saved.boardSize);
        SetGameType(saved.gameType);
        gameType = saved.gameType;
        board = saved.board;
        goalBoard = saved.goalBoard;
        startBoard = saved.startBoard;
        scrambleMoves.clear(); // the saved game does not keep how it was dealt
        par = 0;               // nor its par: the planner finds it again
        parProven = false;
        // A zen game's start board is the scramble before its paths were dealt.
        dealtBoard = gameType == TypeZen ? Matrix{1} : startBoard;
        moveCount = saved.moveCount;
        elapsedSeconds = saved.elapsedSeconds;
        if (gameType == TypeHidden)
            hiddenCells = std::set<Cell>(saved.hiddenCells.begin(), saved.hiddenCells.end());
        tournamentActive = saved.tournamentActive;
        if (tournamentActive) {
            if (saved.kindLetter == 'l')
                tournament = std::make_unique<SameLevelTournament>(boardSize);
            else
                tournament = std::make_unique<SameDifficultyTournament>(gameType);
            tournament->current = saved.current;
            tournament->basicTotal = saved.basicTotal;
            tournament->movesTotal = saved.movesTotal;
            tournament->timeTotal = saved.timeTotal;
        }
        paths = MakePaths(goalBoard);
        undoStack.clear();
        // A game saved on its win screen was already scored: show it solved, without
        // counting the win (or advancing the tournament) a second time.
        if (!CheckCompletion(true))
            CheckCompletion(false);
        // Solved already: it was counted when it was won.
        scored_ = boardComplete;
    }
    host_.Refresh(GameChange::State);
    dirty = false;
}

// ---------------------------------------------------------------- settings

void Game::ReadSettings(const std::vector<std::string>& args, const std::string& executableFolder)
{
    wxString setupFile;
    config_.Read("SetupFile", &setupFile, "default");
    std::string setup(setupFile.utf8_str());
    // The setting names an archive next to the program, never a path elsewhere.
    if (setup.empty() || setup.find('/') != std::string::npos || setup == "." || setup == "..")
        setup = "default";
    archivePath = executableFolder + "/" + setup + ".cst";
    if (!args.empty())
        archivePath = args.front();
    musicOn = ReadSwitch(config_, "MusicOn", true);
    soundsOn = ReadSwitch(config_, "SoundsOn", true);
    fullScreenOn = ReadSwitch(config_, "FullScreenOn", false);
    autoHintOn = ReadSwitch(config_, "HintOn", false);
    shortestHintsOn = ReadSwitch(config_, "ShortestHintsOn", true);
}

void Game::ToggleSounds()
{
    soundsOn = !soundsOn;
    config_.Write("SoundsOn", soundsOn);
}

void Game::ToggleMusic()
{
    musicOn = !musicOn;
    config_.Write("MusicOn", musicOn);
}

void Game::ToggleFullScreen()
{
    fullScreenOn = !fullScreenOn;
    config_.Write("FullScreenOn", fullScreenOn);
}

void Game::ToggleAutoHint()
{
    autoHintOn = !autoHintOn;
    config_.Write("HintOn", autoHintOn);
}

void Game::ToggleHintStyle()
{
    shortestHintsOn = !shortestHintsOn;
    config_.Write("ShortestHintsOn", shortestHintsOn);
}

void Game::NotePar(int moves, bool proven)
{
    if (moves <= 0 || (par > 0 && moves > par) || (moves == par && parProven >= proven))
        return;
    par = moves;
    parProven = proven;
    host_.Refresh(GameChange::State);
}

bool Game::WonAtPar() const
{
    return boardComplete && par > 0 && moveCount <= par;
}

std::string Game::DataPath(bool root) const
{
    if (root)
        return dataFolder + "/";
    return dataFolder + "/DV" + std::to_string(boardSize) + "/";
}
