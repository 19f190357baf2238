#pragma once

#include "GameTypes.h"
#include "Matrix.h"
#include "Move.h"
#include "PlayerStatistics.h"
#include "SavedGameRecord.h"
#include "Tournament.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

class wxConfigBase;

// What of the game changed, for the screen to show it again. The rules only say what
// changed; what the screen does about it (repaint, lay out, read pictures) is its own.
enum class GameChange {
    State,          // anything shown: repaint (erasing the background)
    Win,            // a win: shown at once, before it is scored
    BoardSize,      // another board size: the main window is laid out again
    Deal,           // a new deal: the size folder's pictures are read and uploaded again
    NewGame,        // the new game is set out: the board's effects start from rest
    PathsCompleted, // paths were just completed (their colours are in completedColours)
    Scored,         // the win is scored: the bonus card shows it
};

// What the rules need from the world outside the model: sounds and a refresh. The
// application implements it with real windows and sounds; tests with one recorder.
class GameHost {
  public:
    virtual ~GameHost() = default;
    // Plays one of the application's sounds; the caller has checked the setting.
    virtual void PlaySound(SoundSlot slot) = 0;
    // Whether the game has a window: the win flag is cleared only then.
    virtual bool HasTopWindow() const = 0;
    virtual void Refresh(GameChange change) = 0;
    // Tells the player that a picture the game needs is missing (path inside the data
    // folder, e.g. "DV5/3.png").
    virtual void ReportMissingPicture(const std::string& file) = 0;
    // Tells the player that their saved game was refused as damaged; keptAs names the
    // copy kept of it, empty when none could be kept.
    virtual void ReportRefusedSavedGame(const std::string& keptAs) = 0;
};

class GameClock {
  public:
    virtual ~GameClock() = default;
    // Milliseconds since the program started.
    virtual Clock Now() const = 0;
    // Wall-clock time in seconds, for reseeding the random generator.
    virtual std::int64_t WallSeconds() const = 0;
};

class GameRandom {
  public:
    virtual ~GameRandom() = default;
    virtual void Reseed(unsigned seed) = 0;
    // An integer in 0 ... 32767.
    virtual int Next() = 0;
};

// The whole state of the game in progress and its rules. The application owns one;
// every other part reads and writes its members in place. What the screen shows of it
// (screen mode, effects) is the screen's own (GameView).
class Game {
  public:
    Game(GameHost& host, GameClock& clock, GameRandom& random, wxConfigBase& config);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // --- state (member names are shared with the rest of the program) ---
    Matrix goalBoard{1};
    Matrix startBoard{1};
    // The shifts that dealt startBoard from the goal, in order (a saved game has none).
    std::vector<Move> scrambleMoves;
    Matrix board{1};
    unsigned boardSize = 3;
    ColourTable colourTable;
    std::map<int, double> movesReference;
    std::map<int, double> timeReference;
    std::map<int, double> typeMultiplier;
    std::vector<Matrix> undoStack; // newest last
    std::vector<Matrix> redoStack; // newest last
    int elapsedSeconds = 0;
    Clock secondMark = 0;
    int moveCount = 0;
    int progressCount = 0;
    int basicBonus = 0;
    int timeBonus = 0;
    int movesBonus = 0;
    std::unique_ptr<Tournament> tournament;
    bool tournamentActive = false;
    bool tournamentFinished = false;
    std::vector<std::vector<Cell>> paths;
    std::vector<bool> pathComplete;
    std::vector<int> missingValues;
    std::map<int, Colour> completedColours;
    bool tileAnimationOff = false;
    bool dirty = false;
    bool musicOn = true;
    bool soundsOn = true;
    bool fullScreenOn = false;
    bool autoHintOn = false;
    // Hints take the shortest way the planner knows (off: path by path).
    bool shortestHintsOn = true;
    // The fewest moves known to solve this deal from its start, 0 while none is known;
    // proven when no shorter way exists, otherwise an "at most".
    int par = 0;
    bool parProven = false;
    // The board as this deal began, that its par counts from (a 1 x 1 board when it is not
    // known: a zen game loaded from its saved text).
    Matrix dealtBoard{1};
    bool boardComplete = false;
    double completionRatio = 0.0;
    bool won = false;
    int gameType = TypeBasic;
    std::set<Cell> hiddenCells;
    std::string playerName;
    AutoHintTimer autoHintTimer;
    std::string dataFolder; // root data folder, ends with a separator
    std::string archivePath;

    // --- game rules ---
    void NewGame(unsigned n);
    void ChangeSize(int command);  // cmd::Size3 ... cmd::Size13 or the size itself
    void SetGameType(int command); // cmd::TypeBasic ... cmd::TypeZen or the type code
    void RestartGame();
    void Undo();
    void Redo();

    // Every move goes through these. The press that starts a drag: the press sound and
    // the undo snapshot.
    void BeginDrag();
    // The release: makes the move on the board and does the bookkeeping once. A move
    // that changed the board counts (sound, move count, dirty, the hint told), except a
    // slide of the whole torus; the yin-yang exchange counts no move but checks the hint.
    // Then the completion check.
    void EndDrag(const Move& move);
    // A whole move at once, press and release: for play without the mouse.
    void PlayMove(const Move& move);
    // Told of every player move a hint follows (the hint slot sets it while it exists).
    void FollowMoves(std::function<void()> follower) { moveFollower_ = std::move(follower); }
    // Whether the rules let a drag make this move: FIXED games keep the yin-yang's row,
    // column and the whole torus in place; ZEN games refuse the yin-yang's lines too and
    // move only by the zen rule. A move that is not allowed is made as a drag that was
    // refused: the press counted (undo entry), the board unchanged.
    bool MoveAllowed(const Move& move) const;
    // A click on the win screen starts the next game; the caller sets the screen mode.
    void LeaveWinScreen();

    // --- completion, scoring and statistics ---
    bool CheckCompletion(bool quiet);
    std::string StatisticsPrefix() const;
    // The player's statistics of the game being played (or of its series).
    PlayerStatistics Statistics();
    void ResetStatistics();
    void FillReferenceTables();
    void ArmAutoHint(double delaySeconds);
    // Plays an effect sound when sounds are on.
    void PlayEffect(SoundSlot slot);

    // --- tournaments ---
    void StartSameLevelTournament(unsigned size);
    void StartSameDifficultyTournament(int type);
    // A single game of a chosen size and type (size command or size, type command or
    // code): leaves the tournament; a game abandoned in it counts as a tournament loss.
    void StartSingleGame(int sizeCommand, int typeCommand);

    // --- saved game ---
    void SaveGame();
    // Writes the game in progress when a change to it has waited kSaveDelay, so that a
    // crash loses a few seconds of play at most; called from a timer.
    void SaveIfDue();
    static constexpr Clock kSaveDelay = 3000;
    void LoadGame();
    bool HasSavedGame() const;
    // The game as SaveGame keeps it, and the text it writes.
    SavedGameRecord SavedRecord() const;
    std::string SavedGameText() const;

    // --- settings ---
    // Reads the settings; args are the command-line arguments after the program name.
    void ReadSettings(const std::vector<std::string>& args, const std::string& executableFolder);
    void ToggleSounds();
    void ToggleMusic();
    void ToggleFullScreen();
    void ToggleAutoHint();
    void ToggleHintStyle();
    // A shorter way (or the proof that none is shorter) for this deal from its start.
    void NotePar(int moves, bool proven);
    // Whether a won game took no more moves than its par.
    bool WonAtPar() const;

    // Root or size folder of the data, with a trailing separator.
    std::string DataPath(bool root) const;

    GameHost& host() { return host_; }
    GameClock& clock() { return clock_; }
    GameRandom& random() { return random_; }
    wxConfigBase& config() { return config_; }

  private:
    bool PathTest();
    bool ZenPathTest();
    void ProcessWin();
    void ReloadColours();
    void PlaceHiddenCells();
    void DealZen();
    // Leaves the game in progress for the one startNext sets out: a game with moves that
    // was not won counts as a loss of its own kind, and the next game is saved with it.
    void LeaveCurrentGame(const std::function<void()>& startNext);
    void WriteSavedGame();
    // A stored game the loader refuses: a copy beside the settings, then told.
    void SetAsideRefusedGame(const std::string& value);
    // The game changed: save it within kSaveDelay.
    void NoteChange();
    std::string PlayerKey(const std::string& rest) const;
    // The tournament being played, or none.
    Tournament* ActiveTournament() const;

    GameHost& host_;
    std::function<void()> moveFollower_;
    GameClock& clock_;
    GameRandom& random_;
    wxConfigBase& config_;
    Clock saveDue_ = -1; // none
    // The board when the move being made began: a move that leaves it so counts for nothing.
    Matrix moveStart_{1};
    // The solved position on the board has been counted as a win (on its win screen, or
    // loaded from a game saved there): moving it about is no new win. A new deal or a
    // restart clears it.
    bool scored_ = false;
};

std::string GameTypeName(int gameType);
std::string FormatClock(int seconds);
