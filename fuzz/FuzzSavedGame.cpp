// The saved game: any stored value is either refused as a whole (a fresh 3 x 3 game, the
// value left as it was) or rebuilds a consistent game that saves, loads and saves again
// to the very same text.
#include "FuzzCheck.h"
#include "Game.h"
#include "GameDoubles.h"
#include "GoalBoard.h"
#include "SavedGameRecord.h"
#include "StdRandom.h"

#include <wx/fileconf.h>
#include <wx/init.h>
#include <wx/mstream.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>

namespace {

// The saved game of a player without a name.
const wxString kKey = "/OldGameData";

// A game with its own world and the screen's view of it; no data folder, so the built-in
// colours are used.
struct World {
    explicit World(wxConfigBase& config) : game(host, clock, random, config)
    {
        host.Show(game);
        game.dataFolder = "/nonexistent/dravo-fuzz";
    }
    RecordingHost host;
    TestClock clock = [] {
        TestClock c;
        c.now = 5000;
        c.wallSeconds = 77;
        return c;
    }();
    StdRandom random;
    Game game;
};

// The configuration store in memory only: nothing is ever written to disk.
std::unique_ptr<wxFileConfig> MemoryStore()
{
    wxMemoryInputStream empty("", 0);
    return std::make_unique<wxFileConfig>(empty);
}

// The bytes as the store would hand them over: UTF-8 when they are, else Latin-1.
wxString AsStoredText(const std::uint8_t* data, std::size_t size)
{
    const char* text = reinterpret_cast<const char*>(data);
    wxString value = wxString::FromUTF8(text, size);
    if (value.empty() && size > 0)
        value = wxString::From8BitData(text, size);
    return value;
}

void CheckBoard(const Matrix& m, unsigned n)
{
    FUZZ_CHECK(m.size() == n);
    const int side = static_cast<int>(n);
    for (int r = 0; r < side; ++r)
        for (int c = 0; c < side; ++c)
            FUZZ_CHECK(m.at(r, c) >= 0 && m.at(r, c) <= side + 1);
}

void CheckConsistent(const World& w)
{
    const Game& g = w.game;
    const unsigned n = g.boardSize;
    FUZZ_CHECK(IsBoardSize(n));
    FUZZ_CHECK(g.goalBoard == MakeGoalBoard(n));
    CheckBoard(g.board, n);
    CheckBoard(g.startBoard, n);
    FUZZ_CHECK(g.paths == MakePaths(g.goalBoard));
    FUZZ_CHECK(w.host.view.cellEffects.size() == n);
    FUZZ_CHECK(g.colourTable.size() >= n + 2);
    FUZZ_CHECK(g.undoStack.empty());
    FUZZ_CHECK(IsGameType(g.gameType));
    FUZZ_CHECK(g.gameType == TypeHidden || g.hiddenCells.empty());
    FUZZ_CHECK(g.gameType != TypeHidden || g.hiddenCells.size() == n - 1);
    const int centre = static_cast<int>(n) / 2;
    for (const Cell& cell : g.hiddenCells) {
        FUZZ_CHECK(cell.row >= 0 && cell.row < static_cast<int>(n));
        FUZZ_CHECK(cell.col >= 0 && cell.col < static_cast<int>(n));
        FUZZ_CHECK(cell.row != centre || cell.col != centre);
    }
    FUZZ_CHECK(g.elapsedSeconds >= 0 && g.moveCount >= 0);
    if (g.tournamentActive) {
        FUZZ_CHECK(g.tournament != nullptr);
        const auto& games = g.tournament->games;
        const std::size_t current = g.tournament->current;
        FUZZ_CHECK(current < games.size());
        // The game shown is the series' game at `current` or the one won just before it.
        const std::pair<unsigned, int> shown{n, g.gameType};
        FUZZ_CHECK(games[current] == shown ||
                   games[(current + games.size() - 1) % games.size()] == shown);
    }
}

// The loaded game holds what the value says.
void CheckMatches(const Game& g, const SavedGameRecord& saved)
{
    FUZZ_CHECK(g.boardSize == saved.boardSize);
    FUZZ_CHECK(g.goalBoard == saved.goalBoard);
    FUZZ_CHECK(g.board == saved.board);
    FUZZ_CHECK(g.startBoard == saved.startBoard);
    FUZZ_CHECK(g.elapsedSeconds == saved.elapsedSeconds);
    FUZZ_CHECK(g.moveCount == saved.moveCount);
    FUZZ_CHECK(g.gameType == saved.gameType);
    if (g.gameType == TypeHidden)
        FUZZ_CHECK(g.hiddenCells ==
                   std::set<Cell>(saved.hiddenCells.begin(), saved.hiddenCells.end()));
    FUZZ_CHECK(g.tournamentActive == saved.tournamentActive);
    if (saved.tournamentActive) {
        FUZZ_CHECK(g.tournament->kindLetter == saved.kindLetter);
        FUZZ_CHECK(g.tournament->current == saved.current);
        FUZZ_CHECK(g.tournament->basicTotal == saved.basicTotal);
        FUZZ_CHECK(g.tournament->movesTotal == saved.movesTotal);
        FUZZ_CHECK(g.tournament->timeTotal == saved.timeTotal);
    }
}

// What the store holds under the key, exactly as written.
wxString RawValue(wxConfigBase& config)
{
    const bool expand = config.IsExpandingEnvVars();
    config.SetExpandEnvVars(false);
    wxString value;
    FUZZ_CHECK(config.Read(kKey, &value));
    config.SetExpandEnvVars(expand);
    return value;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static wxInitializer wx;
    FUZZ_CHECK(wx.IsOk());

    auto config = MemoryStore();
    const wxString stored = AsStoredText(data, size);
    FUZZ_CHECK(config->Write(kKey, stored));
    FUZZ_CHECK(RawValue(*config) == stored);

    World first(*config);
    first.game.dirty = true;
    first.game.LoadGame();
    Game& game = first.game;
    FUZZ_CHECK(!game.dirty);
    // Loading never changes the stored value, accepted or not.
    FUZZ_CHECK(RawValue(*config) == stored);

    // The whole value as the game reads it decides, not a prefix of it.
    wxString seen;
    FUZZ_CHECK(config->Read(kKey, &seen));
    SavedGameRecord saved;
    if (!saved.parse(seen.utf8_string())) {
        auto otherStore = MemoryStore();
        World fresh(*otherStore);
        fresh.game.NewGame(3);
        const Game& expected = fresh.game;
        FUZZ_CHECK(game.boardSize == 3);
        FUZZ_CHECK(game.goalBoard == expected.goalBoard);
        FUZZ_CHECK(game.board == expected.board);
        FUZZ_CHECK(game.startBoard == expected.startBoard);
        FUZZ_CHECK(game.gameType == TypeBasic);
        FUZZ_CHECK(game.elapsedSeconds == 0 && game.moveCount == 0);
        FUZZ_CHECK(game.hiddenCells.empty());
        FUZZ_CHECK(!game.tournamentActive && game.tournament == nullptr);
        CheckConsistent(first);
        return 0;
    }

    // Only the sizes the game data has pictures for come back.
    FUZZ_CHECK(game.boardSize == 3 || game.boardSize == 5 || game.boardSize == 7);
    CheckConsistent(first);
    CheckMatches(game, saved);

    const std::string text = game.SavedGameText();
    game.SaveGame();
    FUZZ_CHECK(RawValue(*config).utf8_string() == text);
    SavedGameRecord resaved;
    FUZZ_CHECK(resaved.parse(text));

    World second(*config);
    second.game.LoadGame();
    CheckConsistent(second);
    CheckMatches(second.game, resaved);
    FUZZ_CHECK(second.game.SavedGameText() == text);
    return 0;
}
