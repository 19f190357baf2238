// dravo-hints: deals games from a seed and plays each by following the hints.
#include "GameDoubles.h"
#include "HintPlayer.h"
#include "HintSlot.h"
#include "PathModel.h"
#include "Shortest.h"
#include "StdRandom.h"
#include "TraceLog.h"

#include "Game.h"

#include <wx/fileconf.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

namespace {

// With these defaults a run without arguments plays 100 basic deals of size 5, from seeds 1 to
// 100. Of the modes, tableOnly comes first, then boardFile, then shortest; budgetMs counts only
// for the shortest style.
struct Options {
    unsigned size = 5;
    int type = TypeBasic;
    long games = 100;
    unsigned long seed = 1;
    bool printStart = false;
    std::string boardFile;
    bool shortest = false;
    long budgetMs = 1000;
    bool tableOnly = false;
};

void usage()
{
    std::cerr << "usage: dravo-hints [--size 3|5|7|11|13] [--type basic|fixed|hidden|zen]\n"
                 "                   [--games K] [--seed S] [--print-start] [--board FILE]\n"
                 "                   [--style paths|shortest] [--budget MS] [--table]\n";
}

// Names match exactly, in lower case; nullopt makes parse fail.
std::optional<int> typeOf(const std::string& name)
{
    if (name == "basic")
        return TypeBasic;
    if (name == "fixed")
        return TypeFixed;
    if (name == "hidden")
        return TypeHidden;
    if (name == "zen")
        return TypeZen;
    return std::nullopt;
}

// The text must hold the number and nothing after it: reading "5x" stops before the x, so eof is
// not set and the text is refused. The bounds are compared as long long and must fit in one. On
// failure out keeps its old value.
template <typename T> bool parseNumber(const std::string& text, T& out, T low, T high)
{
    std::istringstream in(text);
    long long v = 0;
    if (!(in >> v) || !in.eof() || v < static_cast<long long>(low) ||
        v > static_cast<long long>(high))
        return false;
    out = static_cast<T>(v);
    return true;
}

// Options are applied from left to right, so a repeated one keeps its last value. After a failure
// o may be partly filled; main then prints the usage and does not use it.
bool parse(int argc, char** argv, Options& o)
{
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Steps i onto the value, so that the loop does not read it again as an option. The two
        // flags without a value are handled before this is called, or they would swallow the next
        // argument.
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= argc)
                return std::nullopt;
            return std::string(argv[++i]);
        };
        if (arg == "--print-start") {
            o.printStart = true;
            continue;
        }
        if (arg == "--table") {
            o.tableOnly = true;
            continue;
        }
        const auto v = value();
        if (!v)
            return false;
        if (arg == "--size") {
            // The range alone would let 9 and the even sizes through, hence the list.
            if (!parseNumber(*v, o.size, 3u, 13u) ||
                (o.size != 3 && o.size != 5 && o.size != 7 && o.size != 11 && o.size != 13))
                return false;
        } else if (arg == "--type") {
            const auto t = typeOf(*v);
            if (!t)
                return false;
            o.type = *t;
        } else if (arg == "--games") {
            if (!parseNumber(*v, o.games, 1L, 100000000L))
                return false;
        } else if (arg == "--seed") {
            if (!parseNumber(*v, o.seed, 0UL, 4294967295UL))
                return false;
        } else if (arg == "--board") {
            o.boardFile = *v;
        } else if (arg == "--style") {
            if (*v != "paths" && *v != "shortest")
                return false;
            o.shortest = *v == "shortest";
        } else if (arg == "--budget") {
            if (!parseNumber(*v, o.budgetMs, 1L, 3600000L))
                return false;
        } else {
            return false;
        }
    }
    return true;
}

std::string boardText(const Matrix& m)
{
    std::ostringstream out;
    out << m.size() << "\n";
    m.writeText(out);
    return out.str();
}

// A dealt position: one yin-yang and N-1 tiles of each code; in zen games each line
// through the yin-yang carries one code.
bool validPosition(const Matrix& m, int type, std::string& why)
{
    const int n = static_cast<int>(m.size());
    if (n != 3 && n != 5 && n != 7 && n != 11 && n != 13) {
        why = "the size must be 3, 5, 7, 11 or 13";
        return false;
    }
    // Codes run from 0 to n + 1, which takes n + 2 counters. For n = 5 a full board is one 0 and
    // four tiles of each code 1 ... 6: 1 + 6 * 4 = 25 cells.
    std::vector<int> counts(static_cast<std::size_t>(n + 2), 0);
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) {
            const int v = m.at(r, c);
            if (v < 0 || v > n + 1) {
                why = "tile codes must be 0 ... N+1";
                return false;
            }
            // The range check above must come first, since v is the index here.
            ++counts[static_cast<std::size_t>(v)];
        }
    if (counts[0] != 1 ||
        std::any_of(counts.begin() + 1, counts.end(), [&](int k) { return k != n - 1; })) {
        why = "the board must hold one 0 and N-1 tiles of each code 1 ... N+1";
        return false;
    }
    if (type == TypeZen) {
        Matrix goal(static_cast<unsigned>(n));
        goal.fillGoalPattern();
        const Matrix centred = hint::normalise(m);
        // Raw pattern: the centre column holds 0; values 1..N name the other lines.
        for (int r = 0; r < n; ++r)
            for (int c = 0; c < n; ++c)
                goal.at(r, c) += 1;
        goal.at(n / 2, n / 2) = 0;
        // Each path is compared with its own first cell, so it does not matter which code a line
        // carries, only that the whole line carries the same one.
        for (const auto& path : hint::pathsOf(goal))
            for (const Cell& cell : path)
                if (centred.at(cell.row, cell.col) !=
                    centred.at(path.front().row, path.front().col)) {
                    why = "a zen position carries one code on each line through the 0";
                    return false;
                }
    }
    return true;
}

// The process's peak resident memory in kB, from /proc (0 where there is none).
long peakKb()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    // The number starts after the six characters of "VmHWM:"; atol skips the blanks before it and
    // stops at the unit.
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return 0;
}

// Plays every deal by the shortest plan, made once per deal with the reversed scramble
// as the known solution, and reports moves, proofs and planning time.
int playShortest(const Options& o, Game& game, StdRandom& random, TestClock& clock,
                 RecordingHost& host)
{
    using namespace hint::shortest;
    long solved = 0;
    long stalled = 0;
    long proven = 0;
    long worse = 0;
    long totalMoves = 0;
    int maxMoves = 0;
    double totalMs = 0;
    double maxMs = 0;
    for (long g = 0; g < o.games; ++g) {
        // The sum is cut to unsigned, so seeds wrap round: with 32 bits, --seed 4294967295 --games
        // 2 plays seeds 4294967295 and 0.
        const unsigned seed = static_cast<unsigned>(o.seed + static_cast<unsigned long>(g));
        // Generator and clock are both set again for each deal, which ties the deal to its printed
        // seed and not to its place in the run.
        random.Reseed(seed);
        clock.wallSeconds = seed;
        host.clear();
        game.NewGame(o.size);
        if (o.printStart)
            std::cout << boardText(game.board);
        const std::vector<Move> reversed = Reversed(game.scrambleMoves, static_cast<int>(o.size));
        Limits limits;
        limits.budget = std::chrono::milliseconds(o.budgetMs);
        // Processor time of this thread, as the budget counts it: steady on a busy machine.
        const auto begin = ThreadCpuTime();
        const Plan plan = PlanShortest(game.board, o.type, reversed, limits);
        const double ms =
            std::chrono::duration<double, std::milli>(ThreadCpuTime() - begin).count();
        std::string why;
        // The plan is replayed on the real game, so the game and not the planner decides whether
        // it wins. The first move that is not allowed ends the replay.
        for (const Move& m : plan.moves) {
            if (!game.MoveAllowed(m)) {
                why = "a planned move is not allowed";
                break;
            }
            game.PlayMove(m);
        }
        const bool won = game.won;
        // A refused move makes the deal count as stalled even if the game was won before it.
        if (won && why.empty()) {
            ++solved;
            totalMoves += game.moveCount;
            maxMoves = std::max(maxMoves, game.moveCount);
        } else {
            ++stalled;
            if (why.empty())
                why = "the plan does not win";
        }
        // Proofs and planning times are counted for stalled deals too, and their averages are
        // taken over all games. The mean number of moves covers solved deals only: 3 solved out of
        // 4 with 30 moves together give 10.00.
        proven += plan.proven ? 1 : 0;
        // In FIXED and ZEN games the scramble is no solution a player could follow.
        if (o.type != TypeFixed && o.type != TypeZen && game.moveCount > CountedMoves(reversed))
            ++worse;
        totalMs += ms;
        maxMs = std::max(maxMs, ms);
        char line[200];
        // snprintf cuts the text to the buffer; the reason is written separately below, so its
        // length does not matter here.
        std::snprintf(line, sizeof line, "seed %u %s moves %d %s lower %d cpu-ms %.0f", seed,
                      won ? "solved" : "stalled", game.moveCount,
                      plan.proven ? "proven" : "unproven", plan.lowerBound, ms);
        std::cout << line << (why.empty() ? "" : " (" + why + ")") << "\n";
    }
    char summary[240];
    std::snprintf(
        summary, sizeof summary,
        "solved %ld stalled %ld mean %.2f max %d proven %.1f%% plan-cpu-ms mean %.0f max %.0f "
        "worse-than-scramble %ld peak-kB %ld",
        solved, stalled, solved > 0 ? static_cast<double>(totalMoves) / solved : 0.0, maxMoves,
        o.games > 0 ? 100.0 * proven / o.games : 0.0, o.games > 0 ? totalMs / o.games : 0.0, maxMs,
        worse, peakKb());
    std::cout << summary << std::endl;
    // One stalled deal is enough for exit status 1, as in the other playing modes.
    return stalled == 0 ? 0 : 1;
}

} // namespace

// Sets up one game without windows, then runs one of four modes: the table report, the shortest
// plans, a board from a file, or a series of deals played by hints. The exit status is 0 on
// success, 1 when a game stalled, and 2 for bad arguments or a board that cannot be used.
int main(int argc, char** argv)
{
    Options o;
    if (!parse(argc, argv, o)) {
        usage();
        return 2;
    }

    hint::TraceLog& log = hint::TraceLog::instance();
    if (!log.mirror())
        log.setEnabled(false);

    // The clock stands still; its wall-clock seconds seed each deal.
    RecordingHost host;
    TestClock clock;
    StdRandom random;
    // The statistics of the run stay in memory: no local or global file.
    wxFileConfig config("dravo-hints", wxEmptyString, wxEmptyString, wxEmptyString, 0);
    Game game(host, clock, random, config);
    hint::HintSlot slot(game, host.view);
    // The slot plays the path-by-path hints; the shortest way is planned below by itself.
    game.shortestHintsOn = false;
    slot.planPars(false);
    // The player keeps references to game and slot, so both must be declared before it and outlive
    // it.
    HintPlayer player(game, slot);
    // NewGame is given only the size, so the type has to be set before any mode deals.
    game.gameType = o.type;

    if (o.tableOnly) {
        // Taken before the table is built, for comparison with the peak afterwards. A peak does
        // not fall, so a build that stays under the earlier one shows no difference.
        const long before = peakKb();
        // The type matters only as FIXED or not: basic, hidden and zen ask for the same table of a
        // given size.
        const auto table =
            hint::shortest::NearGoalTable::For(static_cast<int>(o.size), o.type == TypeFixed);
        std::cout << "size " << o.size << " depth " << table->depth() << " positions "
                  << table->positions() << " bytes " << table->bytes() << " sieve-fill "
                  << table->sieveFill() << " build-s " << table->buildSeconds()
                  << " peak-kB before " << before << " after " << peakKb() << "\n";
        return 0;
    }
    if (o.shortest && o.boardFile.empty())
        return playShortest(o, game, random, clock, host);

    if (!o.boardFile.empty()) {
        std::ifstream in(o.boardFile);
        if (!in) {
            std::cerr << "dravo-hints: cannot read " << o.boardFile << "\n";
            return 2;
        }
        Matrix start(1);
        start.readText(in);
        std::string why;
        // Reading the last number may run into the end of the file, so eof by itself is no error;
        // only a failure short of the end is refused here.
        if (!in.good() && !in.eof()) {
            std::cerr << "dravo-hints: " << o.boardFile << ": unreadable board\n";
            return 2;
        }
        // Size 0 is tested first and leaves why empty, which is why the message falls back to
        // "unreadable board".
        if (start.size() == 0 || !validPosition(start, o.type, why)) {
            std::cerr << "dravo-hints: " << o.boardFile << ": "
                      << (why.empty() ? "unreadable board" : why) << "\n";
            return 2;
        }
        // A deal of the right size sets the game up, and the board from the file then replaces the
        // dealt one, as the start position too.
        game.NewGame(start.size());
        game.board = start;
        game.startBoard = start;
        // Has to follow the replacement, or the completion state would still be that of the dealt
        // board.
        game.CheckCompletion(true);
        int index = 0;
        // The callback runs before the move is tried, so a refused move is listed as well: with 12
        // moves made and the next refused, the list ends at 13 while the summary says 12.
        const HintPlayer::Result r = player.play([&](const hint::HintMove& m) {
            std::cout << "move " << ++index << ": ";
            if (m.kind == hint::KindCrossSwap)
                std::cout << "cross swap\n";
            else
                std::cout << hint::cellText(m.fromRow, m.fromCol) << " -> "
                          << hint::cellText(m.toRow, m.toCol) << "\n";
        });
        std::cout << (r.solved ? "solved" : "stalled (" + r.stall + ")") << " moves " << r.moves
                  << " hints " << r.hints << "\n";
        return r.solved ? 0 : 1;
    }

    long solved = 0;
    long stalled = 0;
    long totalMoves = 0;
    int maxMoves = 0;
    // Processor time of this single-threaded run: steady even on a busy machine.
    const std::clock_t begin = std::clock();
    for (long g = 0; g < o.games; ++g) {
        const unsigned seed = static_cast<unsigned>(o.seed + static_cast<unsigned long>(g));
        random.Reseed(seed); // the hidden cells are drawn before the deal reseeds
        clock.wallSeconds = seed;
        host.clear(); // a long run keeps no record
        game.NewGame(o.size);
        if (o.printStart)
            std::cout << boardText(game.board);
        const HintPlayer::Result r = player.play();
        if (r.solved) {
            // Moves of stalled games are left out, so that the mean and the maximum describe
            // finished games only.
            ++solved;
            totalMoves += r.moves;
            maxMoves = std::max(maxMoves, r.moves);
        } else {
            ++stalled;
        }
        std::cout << "seed " << seed << " " << (r.solved ? "solved" : "stalled") << " moves "
                  << r.moves << " hints " << r.hints;
        if (!r.solved)
            std::cout << " (" << r.stall << ")";
        std::cout << "\n";
        // Drops the trace of this deal before the next one starts.
        log.clear();
    }
    const double seconds = static_cast<double>(std::clock() - begin) / CLOCKS_PER_SEC;
    char summary[160];
    // games/s covers dealing and printing as well as the hints: 100 games in 0.5 s give 200. A run
    // too short for the clock to measure prints 0 instead of dividing by zero.
    std::snprintf(summary, sizeof summary, "solved %ld stalled %ld mean %.1f max %d games/s %.0f",
                  solved, stalled, solved > 0 ? static_cast<double>(totalMoves) / solved : 0.0,
                  maxMoves, seconds > 0 ? static_cast<double>(o.games) / seconds : 0.0);
    std::cout << summary << std::endl;
    return stalled == 0 ? 0 : 1;
}
