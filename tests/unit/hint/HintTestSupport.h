#pragma once

#include "Game.h"
#include "GameDoubles.h"
#include "HintSlot.h"
#include "Matrix.h"
#include "PathModel.h"
#include "StdRandom.h"
#include "TraceLog.h"

#include <gtest/gtest.h>
#include <wx/fileconf.h>

#include <ostream>
#include <string>
#include <vector>

namespace hint {
inline void PrintTo(const HintMove& m, std::ostream* os)
{
    *os << cellText(m.fromRow, m.fromCol) << "->" << cellText(m.toRow, m.toCol) << " kind "
        << m.kind << (m.valid ? "" : " invalid");
}
} // namespace hint

namespace hinttest {

using Rows = std::vector<std::vector<int>>;

inline Matrix fromRows(const Rows& rows)
{
    Matrix m(static_cast<unsigned>(rows.size()));
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows.size(); ++c)
            m.at(static_cast<int>(r), static_cast<int>(c)) = rows[r][c];
    return m;
}

inline Rows toRows(const Matrix& m)
{
    const int n = static_cast<int>(m.size());
    Rows rows(static_cast<std::size_t>(n), std::vector<int>(static_cast<std::size_t>(n)));
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = m.at(r, c);
    return rows;
}

inline hint::HintMove mv(int fr, int fc, int tr, int tc)
{
    return hint::shiftMove(fr, fc, tr, tc);
}

// A real game with a hint slot, which follows every player move as in the program.
class HintTest : public ::testing::Test {
  protected:
    HintTest()
    {
        host.topWindow = false;
        host.Show(game);
        // The path-by-path solvers; the shortest way has tests of its own.
        game.shortestHintsOn = false;
        hint::TraceLog::instance().clear();
    }

    // Deals a game of the size of rows and type, then puts rows on the board (row 0
    // first) and runs the quiet completion check.
    void setBoard(int type, const Rows& rows)
    {
        game.gameType = type;
        game.NewGame(static_cast<unsigned>(rows.size()));
        game.board = fromRows(rows);
        game.CheckCompletion(true);
        host.sounds.clear();
        hint::TraceLog::instance().clear();
    }

    // The player's move, made on the real board through the game's one way to make a
    // move: a drag for a shift or a zen move, the double click for the cross swap.
    void play(const hint::HintMove& m)
    {
        game.PlayMove(hint::boardMove(m, game.board, game.gameType));
    }

    // Follows every move of the current hint, checking that the hint's expectation and
    // the game's board agree after each.
    void followAll()
    {
        while (!slot.currentHint().moves().empty()) {
            play(slot.currentHint().moves().front());
            ASSERT_TRUE(slot.currentHint().board().equals(hint::normalise(game.board)));
        }
    }

    std::vector<hint::HintMove> moves() const
    {
        const hint::Hint* h = slot.peekHint();
        if (!h)
            return {};
        return {h->moves().begin(), h->moves().end()};
    }

    static const std::string& traceText() { return hint::TraceLog::instance().text(); }

    RecordingHost host;
    TestClock clock;
    StdRandom random;
    // Statistics of a won game stay in memory: no file.
    wxFileConfig config{"dravo-hint-test", wxEmptyString, wxEmptyString, wxEmptyString, 0};
    Game game{host, clock, random, config};
    GameView& view = host.view;
    hint::HintSlot slot{game, view};
};

} // namespace hinttest
