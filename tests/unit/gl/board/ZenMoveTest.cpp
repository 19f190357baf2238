/*
 * Drives zen drags through the board logic's mouse handlers and checks the resulting board against
 * the hint code's own move rule. Two helpers convert between display cells, which the mouse uses,
 * and cells centred on the yin-yang, which the hints use. One test feeds pseudo-random drags to
 * both sides and compares the boards; the other takes its moves from the current hint and plays
 * them until the game is won.
 */
#include "BoardTestSupport.h"

#include "FullPathMove.h"
#include "Hint.h"

#include <random>

namespace {

class ZenMoveTest : public BoardTest {
  protected:
    // Shifts a display cell so that the yin-yang falls on the middle cell (n / 2, n / 2). With n 5
    // and the yin-yang in row 4, display row 1 gives (1 - 4 + 2 + 5) % 5 = 4. The added n keeps
    // the left side of % from going negative.
    Cell Centred(Cell display) const
    {
        const int n = static_cast<int>(game->boardSize);
        const Cell yy = logic->YinYang();
        return Cell{(display.row - yy.row + n / 2 + n) % n, (display.col - yy.col + n / 2 + n) % n};
    }
    // The inverse of Centred: in the same example, row 4 gives (4 + 4 - 2 + 5) % 5 = 1. It reads
    // the yin-yang as it stands at the call, so convert just before the move is played.
    Cell Display(int row, int col) const
    {
        const int n = static_cast<int>(game->boardSize);
        const Cell yy = logic->YinYang();
        return Cell{(row + yy.row - n / 2 + n) % n, (col + yy.col - n / 2 + n) % n};
    }

    // Presses `from`, drags along its row (or column) to `to` and releases there; checks
    // on the way that the path-move rows agree with the zen rule.
    void PlayerMove(Cell from, Cell to)
    {
        // The two cells must share a row or a column; anything not in one row is dragged as a
        // column.
        const bool alongRow = from.row == to.row;
        const int x0 = X(from.col);
        const int y0 = Y(from.row);
        logic->OnLeftDown(x0, y0);
        ASSERT_EQ(logic->interactionState, PathDrag);
        // A short motion along one axis comes first, so the way of the drag is unambiguous before
        // the pointer jumps to the target.
        logic->OnMotion(x0 + (alongRow ? 7 : 0), y0 + (alongRow ? 0 : 7), true);
        logic->OnMotion(X(to.col), Y(to.row), true);
        // Looked at before the release, while the drag is still open. A failed ASSERT leaves only
        // this helper, and the calling test runs on.
        auto* move = dynamic_cast<FullPathMove*>(logic->pathMove.get());
        ASSERT_NE(move, nullptr);
        EXPECT_EQ(move->PathShiftResult(), move->ZenResult());
        logic->OnLeftUp(X(to.col), Y(to.row));
    }
};

// Every zen drag of the player gives the board that the hints' zen rule gives for the
// same move, so that a followed zen hint is recognised.
TEST_F(ZenMoveTest, PlayerMoveEqualsTheZenRule)
{
    // The fixed seed repeats the same drags on every run; adding or reordering a draw changes all
    // later ones.
    std::mt19937 rng(20240611);
    int moves = 0;
    for (unsigned n : {5u, 7u}) {
        const int side = static_cast<int>(n);
        for (int seed = 1; seed <= 40; ++seed) {
            Deal(n, TypeZen, seed);
            for (int k = 0; k < 3; ++k) {
                const Cell yy = logic->YinYang();
                const bool alongRow = rng() % 2 == 0;
                // From 1 to n - 1, so the pressed line is never the yin-yang's own.
                const int offset = 1 + static_cast<int>(rng() % (n - 1));
                const int other = static_cast<int>(rng() % n);
                // Never 0 modulo n, so the target always differs from the pressed cell.
                const int shift = 1 + static_cast<int>(rng() % (n - 1));
                Cell from;
                Cell to;
                if (alongRow) {
                    from = Cell{(yy.row + offset) % side, other};
                    to = Cell{from.row, (other + shift) % side};
                } else {
                    from = Cell{other, (yy.col + offset) % side};
                    to = Cell{(other + shift) % side, from.col};
                }
                // The expectation is worked out on a copy before the drag, because the drag
                // changes the game's board.
                Matrix expected = game->board;
                const Cell cf = Centred(from);
                const Cell ct = Centred(to);
                ApplyMove(expected, hint::boardMove(hint::shiftMove(cf.row, cf.col, ct.row, ct.col),
                                                    expected, TypeZen));
                const int before = game->moveCount;
                PlayerMove(from, to);
                ASSERT_EQ(game->board, expected) << "n " << n << " seed " << seed << " move " << k;
                ++moves;
                if (game->won)
                    break; // the next press would only leave the win screen
                EXPECT_EQ(game->moveCount, before + (expected == game->undoStack.back() ? 0 : 1));
            }
        }
    }
    // At most 2 * 40 * 3 = 240 drags are possible; early wins may cut some, but not most.
    EXPECT_GT(moves, 200);
}

// A zen game played only by following the hints with the mouse: every hinted move is
// recognised, and the game is won within 1 + 1 + 5 (N - 1) moves, wherever the deal left
// the yin-yang.
TEST_F(ZenMoveTest, FollowingEveryZenHintWinsTheGame)
{
    for (unsigned n : {5u, 7u}) {
        for (int seed = 3; seed <= 6; ++seed) {
            Deal(n, TypeZen, seed);
            game->CheckCompletion(true);
            // 22 moves for n = 5 and 32 for n = 7.
            const int limit = 2 + 5 * (static_cast<int>(n) - 1);
            int played = 0;
            while (!game->won && played <= limit) {
                hints->requestHint();
                hint::Hint* h = hints->peekHint();
                ASSERT_NE(h, nullptr);
                // Stays with one hint for as long as it is the current one. The pointer comparison
                // comes first, so a hint that has been replaced is not read.
                while (hints->peekHint() == h && !h->moves().empty() && !game->won) {
                    // Copied, since playing the move may change the hint's list.
                    const hint::HintMove m = h->moves().front();
                    const int consumed = h->movesConsumed();
                    if (m.kind == hint::KindCrossSwap) {
                        const Cell yy = logic->YinYang();
                        logic->OnLeftDown(X(yy.col), Y(yy.row));
                        logic->OnLeftUp(X(yy.col), Y(yy.row));
                        logic->OnLeftDoubleClick(X(yy.col), Y(yy.row));
                        // Nothing else advances the test clock here, so the spin is stepped 20 at
                        // a time until it ends.
                        while (logic->SpinInProgress()) {
                            clock.now += 20;
                            logic->ExchangeSpinCells();
                        }
                    } else {
                        PlayerMove(Display(m.fromRow, m.fromCol), Display(m.toRow, m.toCol));
                    }
                    ++played;
                    // Playing the move may have ended or replaced the hint, so its count is read
                    // only if it is still current.
                    if (hints->peekHint() == h && !game->won) {
                        EXPECT_EQ(h->movesConsumed(), consumed + 1)
                            << "n " << n << " seed " << seed << " move " << m.fromRow << m.fromCol
                            << m.toRow << m.toCol << " kind " << m.kind;
                    }
                    if (hints->peekHint() == h && !game->won) {
                        ASSERT_EQ(h->board(), hint::normalise(game->board))
                            << "the hint lost track: n " << n << " seed " << seed;
                    }
                }
            }
            EXPECT_TRUE(game->won) << "n " << n << " seed " << seed;
            EXPECT_LE(played, limit);
            // A click to leave the win screen before the next deal.
            logic->OnLeftDown(0, 0);
            logic->OnLeftUp(0, 0);
        }
    }
}

} // namespace
