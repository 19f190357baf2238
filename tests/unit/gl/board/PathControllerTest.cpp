// The path controller on its own: the facts of a drag (size, yin-yang, pressed cell, way)
// and the paths and board at the press, with no canvas and no game behind it.
#include "FullPathMove.h"
#include "GoalBoard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The goal board of size n moved as a whole so that its yin-yang stands on `yy`, and the
// path cells (centred) as a board cell there.
struct Goal {
    Goal(int size, Cell yy) : n(size), yinYang(yy), goal(MakeGoalBoard(static_cast<unsigned>(size)))
    {
        paths = MakePaths(goal);
        board = goal;
        board.rotateAllColumns(WrapIndex(yy.row - n / 2, n));
        board.rotateAllRows(WrapIndex(yy.col - n / 2, n));
    }
    Cell OnBoard(Cell centred) const
    {
        return Cell{WrapIndex(centred.row + yinYang.row - n / 2, n),
                    WrapIndex(centred.col + yinYang.col - n / 2, n)};
    }
    DragFacts Facts(Cell pressedCentred, bool rows, bool columns) const
    {
        return DragFacts{n, yinYang, OnBoard(pressedCentred), rows, columns};
    }
    int n;
    Cell yinYang;
    Matrix goal;
    std::vector<std::vector<Cell>> paths;
    Matrix board{1};
};

// Carrying a path onto another one, rows or columns, wherever the yin-yang stands: the
// move puts the pressed path's code on every cell of the path under the pointer, the zen
// rule's move gives the same board, and the lines glide to the amounts the move makes.
TEST(PathController, CarriesThePressedPathOntoThePathUnderThePointer)
{
    struct Case {
        int n;
        Cell yinYang;
        bool alongRows;
    };
    const std::vector<Case> cases = {
        {5, {2, 2}, true},  {5, {2, 2}, false}, {5, {0, 4}, true},
        {5, {4, 1}, false}, {7, {3, 3}, true},  {7, {1, 5}, false},
    };
    for (const Case& c : cases) {
        const Goal g(c.n, c.yinYang);
        // Every pair of paths that share the pressed cell's row (column).
        int tried = 0;
        for (std::size_t from = 0; from < g.paths.size(); ++from) {
            const Cell press = g.paths[from].front();
            for (std::size_t to = 0; to < g.paths.size(); ++to) {
                const Cell* aim = nullptr;
                for (const Cell& cell : g.paths[to])
                    if (c.alongRows ? cell.row == press.row : cell.col == press.col)
                        aim = &cell;
                if (to == from || aim == nullptr)
                    continue;
                SCOPED_TRACE(testing::Message()
                             << "n " << c.n << " yin-yang " << c.yinYang.row << "," << c.yinYang.col
                             << " rows " << c.alongRows << " path " << from << " onto " << to);
                FullPathMove move(g.Facts(press, false, false), g.paths, g.board, false, 0);
                EXPECT_EQ(move.startPath(), static_cast<int>(from));
                EXPECT_EQ(move.Result(), Move{}) << "no way decided yet: no move";
                const DragFacts way = g.Facts(press, c.alongRows, !c.alongRows);
                move.Update(way, g.OnBoard(*aim));
                EXPECT_EQ(move.currentPath(), static_cast<int>(to));
                const Move m = move.Result();
                ASSERT_EQ(m.kind, MoveKind::PathMove);
                EXPECT_EQ(m.alongRows, c.alongRows);
                Matrix after = g.board;
                ApplyMove(after, m);
                const int code = g.goal.at(press.row, press.col);
                for (const Cell& cell : g.paths[to]) {
                    const Cell at = g.OnBoard(cell);
                    EXPECT_EQ(after.at(at.row, at.col), code);
                }
                EXPECT_EQ(move.PathShiftResult(), after);
                EXPECT_EQ(move.ZenResult(), after) << "the zen rule moves the same lines";

                // The lines glide to where the move takes them; the yin-yang's line stays.
                for (int i = 0; i < 200; ++i)
                    move.Step(0.016);
                EXPECT_FALSE(move.Step(0.016)) << "the glide has settled";
                for (int line = 0; line < c.n; ++line) {
                    const double offset =
                        c.alongRows ? move.RowOffset(line, 0) : move.ColumnOffset(0, line);
                    const Cell onBoard = g.OnBoard(Cell{line, line});
                    const int amount = m.lineAmounts[static_cast<std::size_t>(
                        c.alongRows ? onBoard.row : onBoard.col)];
                    if (line == c.n / 2) {
                        EXPECT_EQ(offset, 0.0);
                        continue;
                    }
                    EXPECT_NEAR(offset, (c.alongRows ? 2.0 : -2.0) * amount / c.n, 1e-3)
                        << "line " << line;
                }
                ++tried;
            }
        }
        EXPECT_GT(tried, 0);
    }
}

// What makes no move: a pointer over the yin-yang (on no path), a press on it, both ways
// at once (the whole torus, not a path move); and a zen drag gives the zen rule's move.
TEST(PathController, MakesNoMoveWithoutTwoPaths)
{
    const Goal g(5, Cell{1, 3});
    const Cell press = g.paths[1].front();
    const Cell centre{2, 2};
    {
        FullPathMove move(g.Facts(press, true, false), g.paths, g.board, false, 0);
        move.Update(g.Facts(press, true, false), g.yinYang);
        EXPECT_EQ(move.currentPath(), -1);
        EXPECT_EQ(move.Result(), Move{}) << "pointer on the yin-yang";
        move.Update(g.Facts(press, true, true), g.OnBoard(g.paths[2].front()));
        EXPECT_EQ(move.Result(), Move{}) << "both ways";
        EXPECT_FALSE(move.Step(0.016));
    }
    {
        FullPathMove move(g.Facts(centre, true, false), g.paths, g.board, false, 0);
        EXPECT_EQ(move.startPath(), -1);
        move.Update(g.Facts(centre, true, false), g.OnBoard(g.paths[0].front()));
        EXPECT_EQ(move.Result(), Move{}) << "pressed on the yin-yang";
    }
    {
        // Zen: the pressed tile onto the cell of the path under the pointer in its row.
        // The first cell in the pressed row of another path.
        const Cell aim = [&] {
            for (std::size_t k = 0; k < g.paths.size(); ++k)
                for (const Cell& cell : g.paths[k])
                    if (k != 1 && cell.row == press.row)
                        return cell;
            return press;
        }();
        ASSERT_FALSE(aim == press);
        FullPathMove move(g.Facts(press, true, false), g.paths, g.board, true, 0);
        move.Update(g.Facts(press, true, false), g.OnBoard(aim));
        EXPECT_EQ(move.Result(), Move::Zen(g.OnBoard(press), g.OnBoard(aim)));
        EXPECT_EQ(move.Result(), move.ZenShift());
    }
}

} // namespace
