/*
 * Turns a saved game into blank-separated text and back, and refuses text that does not describe a
 * consistent game. parse takes one token after another in the order text writes them and checks
 * each value before a later step relies on it: the size first, then the three boards, the
 * counters, the type, and the parts that depend on the type and the series flag. The first failed
 * check ends the reading with false and leaves the fields read so far changed. A new field has to
 * go into both methods at the same place.
 */
#include "SavedGameRecord.h"

#include "GoalBoard.h"
#include "Tournament.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstddef>
#include <sstream>

namespace {

// Hands out the tokens from front to back through one position that only moves forward. It keeps a
// reference to the text and its tokens are views into it, so the text must outlive both.
class Tokens {
  public:
    explicit Tokens(const std::string& text) : text_(text) {}

    bool next(std::string_view& token)
    {
        while (pos_ < text_.size() && isBlank(text_[pos_]))
            ++pos_;
        if (pos_ >= text_.size())
            return false;
        const std::size_t start = pos_;
        while (pos_ < text_.size() && !isBlank(text_[pos_]))
            ++pos_;
        token = std::string_view(text_).substr(start, pos_ - start);
        return true;
    }

    // from_chars takes no leading plus sign and reports overflow, and end == last refuses
    // leftovers, so "12x" or "1.5" fails as a whole. The token is used up even when the check
    // fails.
    bool integer(long long& value, long long low, long long high)
    {
        std::string_view token;
        if (!next(token))
            return false;
        const char* first = token.data();
        const char* last = token.data() + token.size();
        const auto [end, ec] = std::from_chars(first, last, value);
        return ec == std::errc() && end == last && value >= low && value <= high;
    }

    // Writes out only after the range check. The bounds must fit T, because the cast itself checks
    // nothing.
    template <typename T> bool number(T& out, long long low, long long high)
    {
        long long v = 0;
        if (!integer(v, low, high))
            return false;
        out = static_cast<T>(v);
        return true;
    }

    // Uses up a token when there is one, so it belongs after the last read.
    bool atEnd()
    {
        std::string_view token;
        return !next(token);
    }

  private:
    static bool isBlank(char c)
    {
        return c == ' ' || c == '\n' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
    }

    const std::string& text_;
    std::size_t pos_ = 0;
};

// A size line that must match, then the rows, last row first.
bool ReadBoard(Tokens& in, unsigned n, Matrix& m)
{
    long long size = 0;
    if (!in.integer(size, n, n))
        return false;
    // Tiles run from 0 to n + 1, so from 0 to 4 at size 3. HasDealtTiles uses them as indexes and
    // relies on this bound.
    m = Matrix(n);
    const int side = static_cast<int>(n);
    for (int r = side - 1; r >= 0; --r)
        for (int c = 0; c < side; ++c)
            if (!in.number(m.at(r, c), 0, side + 1))
                return false;
    return true;
}

// The sizes the game data has pictures and layouts for.
bool HasGameData(unsigned n)
{
    return n == 3 || n == 5 || n == 7;
}

// A dealt board holds the yin-yang once and each path's tile N-1 times.
bool HasDealtTiles(const Matrix& m)
{
    const int side = static_cast<int>(m.size());
    std::vector<int> count(m.size() + 2, 0);
    for (int r = 0; r < side; ++r)
        for (int c = 0; c < side; ++c)
            ++count[m.at(r, c)];
    if (count[0] != 1)
        return false;
    // At size 3 this asks for two each of tiles 1 to 4, which with the single 0 makes 1 + 4 * 2 =
    // 9, the whole board.
    for (int v = 1; v <= side + 1; ++v)
        if (count[v] != side - 1)
            return false;
    return true;
}

} // namespace

bool SavedGameRecord::parse(const std::string& text)
{
    Tokens in(text);
    // 11 and 13 are game sizes without pictures: such a game could not be shown.
    if (!in.number(boardSize, 0, UINT_MAX) || !HasGameData(boardSize))
        return false;
    const int side = static_cast<int>(boardSize);
    if (!ReadBoard(in, boardSize, goalBoard) || !goalBoard.equals(MakeGoalBoard(boardSize)))
        return false;
    if (!ReadBoard(in, boardSize, board) || !HasDealtTiles(board))
        return false;
    if (!ReadBoard(in, boardSize, startBoard) || !HasDealtTiles(startBoard))
        return false;
    if (!in.number(elapsedSeconds, 0, kMostSeconds) || !in.number(moveCount, 0, kMostMoves))
        return false;
    // The type must be known to be valid here, because it decides whether hidden cells follow and
    // which series is looked up.
    if (!in.number(gameType, INT_MIN, INT_MAX) || !IsGameType(gameType))
        return false;
    hiddenCells.clear();
    if (gameType == TypeHidden) {
        // As dealt: N-1 different cells, never the yin-yang's place.
        const Cell centre{side / 2, side / 2};
        int count = 0;
        if (!in.number(count, side - 1, side - 1))
            return false;
        for (int i = 0; i < count; ++i) {
            Cell cell;
            if (!in.number(cell.row, 0, side - 1) || !in.number(cell.col, 0, side - 1))
                return false;
            if (cell == centre ||
                std::find(hiddenCells.begin(), hiddenCells.end(), cell) != hiddenCells.end())
                return false;
            hiddenCells.push_back(cell);
        }
    }
    int flag = 0;
    if (!in.number(flag, 0, 1))
        return false;
    tournamentActive = flag == 1;
    if (tournamentActive) {
        std::string_view letter;
        if (!in.next(letter) || (letter != "l" && letter != "d"))
            return false;
        kindLetter = letter[0];
        const auto series = kindLetter == 'l' ? SameLevelTournament(boardSize).games
                                              : SameDifficultyTournament(gameType).games;
        // For an empty series games - 1 is -1, so current fails its range check and the remainder
        // below is never taken by 0.
        const auto games = static_cast<long long>(series.size());
        // Totals only grow from 0, and stop at the largest int.
        if (!in.number(current, 0, games - 1) || !in.number(basicTotal, 0, INT_MAX) ||
            !in.number(movesTotal, 0, INT_MAX) || !in.number(timeTotal, 0, INT_MAX))
            return false;
        // The saved game is the series' game at `current`, or, saved on its win screen,
        // the one just won before it (the last one when the series has started again).
        const std::pair<unsigned, int> game{boardSize, gameType};
        // Adding games - 1 steps back by one without going below 0: in a series of 5, current 0
        // gives 4 and current 3 gives 2.
        const auto previous = static_cast<std::size_t>((current + games - 1) % games);
        if (series[current] != game && series[previous] != game)
            return false;
    }
    return in.atEnd();
}

// The size is repeated before each board because ReadBoard expects it there. Line breaks are only
// layout, since parse skips them like any other blank.
std::string SavedGameRecord::text() const
{
    std::ostringstream out;
    out << boardSize << '\n';
    for (const Matrix* m : {&goalBoard, &board, &startBoard}) {
        out << goalBoard.size() << '\n';
        m->writeText(out);
        out << '\n';
    }
    out << elapsedSeconds << '\n' << moveCount << '\n' << gameType << '\n';
    if (gameType == TypeHidden) {
        out << hiddenCells.size() << '\n';
        for (const Cell& cell : hiddenCells)
            out << cell.row << ' ' << cell.col << '\n';
    }
    out << (tournamentActive ? 1 : 0) << '\n';
    if (tournamentActive)
        out << kindLetter << ' ' << current << ' ' << basicTotal << ' ' << movesTotal << ' '
            << timeTotal << ' ' << '\n';
    return out.str();
}
