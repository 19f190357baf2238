#include "BoardTestSupport.h"

#include "BoardEffects.h"
#include "GameKeys.h"

#include <wx/defs.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Command = GameKeys::Command;

struct Key {
    int code;
    bool control = false;
    bool shift = false;
};

Matrix RowRotated(Matrix m, int amount, int row)
{
    const int n = static_cast<int>(m.size());
    m.rotateRow(WrapIndex(amount, n), row);
    return m;
}

Matrix ColumnRotated(Matrix m, int amount, int column)
{
    const int n = static_cast<int>(m.size());
    m.rotateColumn(WrapIndex(amount, n), column);
    return m;
}

Matrix TorusMoved(Matrix m, int dr, int dc)
{
    const int n = static_cast<int>(m.size());
    m.rotateAllRows(WrapIndex(dc, n));
    m.rotateAllColumns(WrapIndex(dr, n));
    return m;
}

// The yin-yang's row and column exchanged, as the double click leaves them.
Matrix Exchanged(Matrix m, Cell yy)
{
    const int n = static_cast<int>(m.size());
    for (int k = 1; k <= n; ++k)
        std::swap(m.at(yy.row, WrapIndex(yy.col - k, n)), m.at(WrapIndex(yy.row + k, n), yy.col));
    return m;
}

class KeyboardPlayTest : public BoardTest {
  protected:
    void Start(unsigned n, int type, std::int64_t seed = 1)
    {
        Deal(n, type, seed);
        game->CheckCompletion(true);
        // The main window puts every new game on the game screen.
        view.screenMode = ModeGame;
        commands.clear();
        keys = std::make_unique<GameKeys>(*logic, [this](Command c) {
            commands.push_back(c);
            // The program's own undo and redo, as the menu commands run them.
            if (c == Command::Undo)
                game->Undo();
            else if (c == Command::Redo)
                game->Redo();
            else if (c == Command::ShowHint)
                hints->requestHint();
        });
    }

    // Puts the cursor on a cell and shows it, as a first arrow key would.
    void Cursor(Cell at)
    {
        keys->cursor.row = at.row;
        keys->cursor.column = at.col;
        keys->cursor.visible = true;
    }

    // A key, then time for whatever it set going (a slide, the exchange's spin) to end; or,
    // when quick, only a frame's time, so that the next key comes while it still runs.
    void Press(const Key& k)
    {
        keys->OnKey(k.code, k.control, k.shift);
        clock.now += quick ? 16 : 1100;
        board_effects::Tick(*logic);
    }

    // Lets everything still running come to rest.
    void Settle()
    {
        clock.now += 1100;
        board_effects::Tick(*logic);
    }

    // Plays keys with the mouse, from the cursor's cell: a shifted arrow is a drag of its
    // tile by one cell, Enter the double click (on the yin-yang), a plain arrow only moves
    // where the next drag starts, Control+Z and Control+Y (Control+Shift+Z) the menu's undo
    // and redo. Gives the board it leaves.
    Matrix PlayByMouse(const std::vector<Key>& keys, Cell at)
    {
        for (const Key& k : keys) {
            if (k.control) {
                if (k.code == 'Z' && !k.shift)
                    game->Undo();
                else
                    game->Redo();
                continue;
            }
            const int x = X(at.col);
            const int y = Y(at.row);
            if (k.code == WXK_RETURN) {
                logic->OnLeftDown(x, y);
                logic->OnLeftUp(x, y);
                logic->OnLeftDoubleClick(x, y);
                logic->OnLeftUp(x, y);
                Settle();
                continue;
            }
            const int dr = k.code == WXK_DOWN ? 1 : k.code == WXK_UP ? -1 : 0;
            const int dc = k.code == WXK_RIGHT ? 1 : k.code == WXK_LEFT ? -1 : 0;
            const Matrix before = game->board;
            if (k.shift) {
                DragTo(x, y, x + dc * logic->cellWidth, y + dr * logic->cellHeight);
                Settle();
            }
            if (!k.shift || !(game->board == before))
                at = Cell{WrapIndex(at.row + dr, 5), WrapIndex(at.col + dc, 5)};
        }
        return game->board;
    }

    bool quick = false;

    std::vector<Command> commands;
    std::unique_ptr<GameKeys> keys;
};

// Each case: a fresh 5 x 5 game, the cursor somewhere relative to the yin-yang, a few keys;
// then the board, the move count, the undo depth and the cursor.
TEST_F(KeyboardPlayTest, KeysPlayTheBoardAsTheMouseDoes)
{
    struct Case {
        std::string name;
        int type;
        Cell fromYinYang; // cursor relative to the yin-yang
        std::vector<Key> keys;
        // Expected, from the board before and the yin-yang's cell.
        std::function<Matrix(const Matrix&, Cell)> board;
        int moves;
        std::size_t undo;
        Cell cursorFromYinYang; // where the cursor ends, relative to the yin-yang before
    };
    const Key right{WXK_RIGHT, false, true};
    const Key left{WXK_LEFT, false, true};
    const Key up{WXK_UP, false, true};
    const Key down{WXK_DOWN, false, true};
    const std::vector<Case> cases = {
        {"row right",
         TypeBasic,
         {1, 1},
         {right},
         [](const Matrix& b, Cell yy) { return RowRotated(b, 1, WrapIndex(yy.row + 1, 5)); },
         1,
         1,
         {1, 2}},
        {"row left twice",
         TypeBasic,
         {2, 2},
         {left, left},
         [](const Matrix& b, Cell yy) { return RowRotated(b, -2, WrapIndex(yy.row + 2, 5)); },
         2,
         2,
         {2, 0}},
        {"column up",
         TypeBasic,
         {1, 2},
         {up},
         [](const Matrix& b, Cell yy) { return ColumnRotated(b, -1, WrapIndex(yy.col + 2, 5)); },
         1,
         1,
         {0, 2}},
        {"column down five times is a full turn",
         TypeBasic,
         {1, 1},
         {down, down, down, down, down},
         [](const Matrix& b, Cell) { return b; },
         5,
         5,
         {6, 1}},
        {"plain arrows only move the cursor",
         TypeBasic,
         {1, 1},
         {{WXK_RIGHT}, {WXK_RIGHT}, {WXK_DOWN}, {WXK_LEFT}},
         [](const Matrix& b, Cell) { return b; },
         0,
         0,
         {2, 2}},
        {"yin-yang moves the whole torus",
         TypeBasic,
         {0, 0},
         {right, up},
         [](const Matrix& b, Cell) { return TorusMoved(b, -1, 1); },
         0,
         2,
         {-1, 1}},
        {"a fixed yin-yang stays",
         TypeFixed,
         {0, 0},
         {right},
         [](const Matrix& b, Cell) { return b; },
         0,
         1,
         {0, 0}},
        {"a fixed game's yin-yang row stays",
         TypeFixed,
         {0, 2},
         {right},
         [](const Matrix& b, Cell) { return b; },
         0,
         1,
         {0, 2}},
        {"enter on the yin-yang exchanges its lines",
         TypeBasic,
         {0, 0},
         {{WXK_RETURN}},
         [](const Matrix& b, Cell yy) { return Exchanged(b, yy); },
         0,
         1,
         {0, 0}},
        {"undo takes the shift back",
         TypeBasic,
         {1, 1},
         {right, {'Z', true}},
         [](const Matrix& b, Cell) { return b; },
         1,
         0,
         {1, 2}},
        {"redo with control y",
         TypeBasic,
         {1, 1},
         {right, {'Z', true}, {'Y', true}},
         [](const Matrix& b, Cell yy) { return RowRotated(b, 1, WrapIndex(yy.row + 1, 5)); },
         1,
         1,
         {1, 2}},
        {"redo with control shift z",
         TypeBasic,
         {1, 1},
         {up, {'Z', true}, {'Z', true, true}},
         [](const Matrix& b, Cell yy) { return ColumnRotated(b, -1, WrapIndex(yy.col + 1, 5)); },
         1,
         1,
         {0, 1}},
        {"a shift right after enter on the yin-yang: the exchange is made first",
         TypeBasic,
         {0, 0},
         {{WXK_RETURN}, right},
         [](const Matrix& b, Cell yy) { return TorusMoved(Exchanged(b, yy), 0, 1); },
         0,
         2,
         {0, 1}},
        {"a zen game carries the tile by the zen rule",
         TypeZen,
         {1, 1},
         {right, down},
         [](const Matrix& b, Cell yy) {
             Matrix m = b;
             const Cell at{WrapIndex(yy.row + 1, 5), WrapIndex(yy.col + 1, 5)};
             const Cell right{at.row, WrapIndex(at.col + 1, 5)};
             ApplyMove(m, Move::Zen(at, right));
             ApplyMove(m, Move::Zen(right, Cell{WrapIndex(right.row + 1, 5), right.col}));
             return m;
         },
         2,
         2,
         {2, 2}},
        {"a zen game's yin-yang column stays",
         TypeZen,
         {2, 0},
         {down},
         [](const Matrix& b, Cell) { return b; },
         0,
         1,
         {2, 0}},
        {"a zen game's torus moves",
         TypeZen,
         {0, 0},
         {left},
         [](const Matrix& b, Cell) { return TorusMoved(b, 0, -1); },
         0,
         1,
         {0, -1}},
    };
    // Keys pressed slowly and keys pressed while the last one's slide or spin still runs
    // end the same.
    for (const bool fast : {false, true})
        for (const Case& c : cases) {
            SCOPED_TRACE(fast ? "quick keys" : "slow keys");
            quick = fast;
            Start(5, c.type);
            const Cell yy = logic->YinYang();
            const Matrix before = game->board;
            Cursor(Cell{WrapIndex(yy.row + c.fromYinYang.row, 5),
                        WrapIndex(yy.col + c.fromYinYang.col, 5)});
            for (const Key& k : c.keys)
                Press(k);
            Settle();
            EXPECT_EQ(game->board, c.board(before, yy)) << c.name;
            EXPECT_EQ(game->moveCount, c.moves) << c.name;
            EXPECT_EQ(game->undoStack.size(), c.undo) << c.name;
            EXPECT_EQ(keys->cursor.row, WrapIndex(yy.row + c.cursorFromYinYang.row, 5)) << c.name;
            EXPECT_EQ(keys->cursor.column, WrapIndex(yy.col + c.cursorFromYinYang.col, 5))
                << c.name;
            EXPECT_EQ(logic->interactionState, Idle) << c.name;
            EXPECT_FALSE(host.captured) << c.name;

            // The same moves by mouse end on the same board.
            const Matrix byKeys = game->board;
            Start(5, c.type);
            EXPECT_EQ(PlayByMouse(c.keys, Cell{WrapIndex(yy.row + c.fromYinYang.row, 5),
                                               WrapIndex(yy.col + c.fromYinYang.col, 5)}),
                      byKeys)
                << c.name << " by mouse";
        }
}

// A tile whose colour fills a whole path: Enter takes the path, arrows carry it, Enter
// lets it go. The board ends as the same drag with the mouse leaves it.
TEST_F(KeyboardPlayTest, PathMoveEqualsTheMouseDrag)
{
    for (const bool fast : {false, true})
        for (const int type : {TypeBasic, TypeZen}) {
            for (const std::vector<int>& arrows :
                 {std::vector<int>{WXK_RIGHT}, std::vector<int>{WXK_UP, WXK_UP}}) {
                SCOPED_TRACE(fast ? "quick keys" : "slow keys");
                quick = fast;
                Start(5, type, 3);
                // Every path complete (not yet checked, so not won): every tile may take its path.
                game->board = logic->AlignedGoal();
                const Matrix start = game->board;
                const Cell yy = logic->YinYang();
                const Cell at{WrapIndex(yy.row + 2, 5), WrapIndex(yy.col + 1, 5)};

                Cursor(at);
                Press({WXK_RETURN});
                EXPECT_TRUE(keys->cursor.HoldingPath()) << type;
                EXPECT_EQ(logic->interactionState, PathDrag) << type;
                int dx = 0;
                int dy = 0;
                for (const int a : arrows) {
                    Press({a});
                    dx += a == WXK_RIGHT ? 1 : a == WXK_LEFT ? -1 : 0;
                    dy += a == WXK_DOWN ? 1 : a == WXK_UP ? -1 : 0;
                }
                Press({WXK_RETURN});
                EXPECT_FALSE(keys->cursor.HoldingPath());
                const Matrix byKeys = game->board;
                const int moves = game->moveCount;
                const std::size_t undo = game->undoStack.size();

                Start(5, type, 3);
                game->board = start;
                const int x = X(at.col);
                const int y = Y(at.row);
                logic->OnMotion(x, y, false);
                DragTo(x, y, x + dx * logic->cellWidth, y + dy * logic->cellHeight);
                EXPECT_EQ(byKeys, game->board) << type << " " << arrows.size();
                EXPECT_NE(byKeys, start) << "the path moved";
                EXPECT_EQ(moves, game->moveCount);
                EXPECT_EQ(undo, game->undoStack.size());
            }
        }
}

// Escape lets a held path go where it stands; with none held it closes a card, and on the
// win screen it leaves it.
TEST_F(KeyboardPlayTest, EscapeEndsThePathThenClosesTheCard)
{
    Start(5, TypeBasic, 3);
    view.screenMode = ModeStatistics;
    Press({WXK_ESCAPE});
    EXPECT_EQ(commands, std::vector<Command>{Command::CloseCard});
    view.screenMode = ModeGame;

    game->board = logic->AlignedGoal();
    const Cell yy = logic->YinYang();
    Cursor(Cell{WrapIndex(yy.row + 1, 5), WrapIndex(yy.col + 2, 5)});
    Press({WXK_RETURN});
    ASSERT_TRUE(keys->cursor.HoldingPath());
    Press({WXK_LEFT});
    Press({WXK_ESCAPE});
    EXPECT_FALSE(keys->cursor.HoldingPath());
    EXPECT_EQ(logic->interactionState, Idle);
    EXPECT_EQ(game->moveCount, 1);
    EXPECT_EQ(commands.size(), 1u) << "the first Escape only let the path go";

    game->won = true;
    Press({WXK_ESCAPE});
    EXPECT_EQ(commands.back(), Command::LeaveWinScreen);
    // The board does not take keys while the win is on show.
    const Matrix board = game->board;
    Press({WXK_RIGHT, false, true});
    Press({'H'});
    EXPECT_EQ(game->board, board);
    EXPECT_EQ(commands.size(), 2u);
}

// Cards cover the board: over a card with entries (and the open menu) the arrows, Tab,
// Enter and Space pick and choose among them, and the board stays; the command keys work.
TEST_F(KeyboardPlayTest, CommandKeysWorkOverCards)
{
    Start(5, TypeBasic);
    const Matrix board = game->board;
    Cursor(OffLines());
    bool menuOpen = false;
    keys->menuOpen = [&] { return menuOpen; };
    const std::vector<std::pair<Key, Command>> picks = {
        {{WXK_UP}, Command::PickUp},     {{WXK_DOWN}, Command::PickDown},
        {{WXK_LEFT}, Command::PickLeft}, {{WXK_RIGHT, false, true}, Command::PickRight},
        {{WXK_TAB}, Command::PickNext},  {{WXK_TAB, false, true}, Command::PickPrevious},
        {{WXK_RETURN}, Command::Choose}, {{WXK_SPACE}, Command::Choose},
    };
    for (const int mode : {ModeStatistics, ModeSetup, ModeMatrixMenu, ModeGame}) {
        view.screenMode = mode;
        menuOpen = mode == ModeGame;
        for (const auto& [key, command] : picks) {
            commands.clear();
            EXPECT_TRUE(keys->OnKey(key.code, key.control, key.shift));
            EXPECT_EQ(commands, std::vector<Command>{command})
                << "key " << key.code << " in mode " << mode;
        }
    }
    Settle();
    EXPECT_EQ(game->board, board);

    view.screenMode = ModeStatistics;
    commands.clear();
    for (const Key& k :
         std::vector<Key>{{WXK_F1}, {WXK_F11}, {'Q', true}, {'N'}, {WXK_F10}, {'G'}, {'S'}, {'T'}})
        EXPECT_TRUE(keys->OnKey(k.code, k.control, k.shift));
    EXPECT_EQ(commands,
              (std::vector<Command>{Command::Help, Command::FullScreen, Command::Quit,
                                    Command::NewGame, Command::OpenMenu, Command::OpenGameChoices,
                                    Command::OpenSetup, Command::OpenStatistics}));
    // On the win screen the cards wait until Escape has left it.
    game->won = true;
    commands.clear();
    for (const int code : {int(WXK_F10), int('G'), int('S'), int('T')})
        EXPECT_TRUE(keys->OnKey(code, false, false));
    EXPECT_TRUE(commands.empty());
    game->won = false;
    // Keys that are not the game's go on to the rest of the program.
    EXPECT_FALSE(keys->OnKey('A', false, false));
    EXPECT_FALSE(keys->OnKey('+', true, false));
    // With the menu closed, the arrows play the board again.
    view.screenMode = ModeGame;
    menuOpen = false;
    commands.clear();
    Press({WXK_RIGHT, false, true});
    EXPECT_TRUE(commands.empty());
    EXPECT_NE(game->board, board);
}

// Over the help the arrows and the page keys turn its pages and leave the board alone;
// elsewhere the same keys are the board's.
TEST_F(KeyboardPlayTest, PageKeysTurnTheHelp)
{
    Start(5, TypeBasic);
    view.screenMode = ModeHelp;
    const Matrix board = game->board;
    Cursor(OffLines());
    const std::vector<std::pair<Key, Command>> pages = {
        {{WXK_RIGHT}, Command::HelpNext},        {{WXK_LEFT}, Command::HelpPrevious},
        {{WXK_PAGEDOWN}, Command::HelpNext},     {{WXK_PAGEUP}, Command::HelpPrevious},
        {{WXK_NUMPAD_RIGHT}, Command::HelpNext}, {{WXK_END}, Command::HelpLast},
        {{WXK_HOME}, Command::HelpFirst},        {{WXK_RIGHT, false, true}, Command::HelpNext},
    };
    for (const auto& [key, command] : pages) {
        commands.clear();
        EXPECT_TRUE(keys->OnKey(key.code, key.control, key.shift));
        EXPECT_EQ(commands, std::vector<Command>{command}) << "key " << key.code;
    }
    Settle();
    EXPECT_EQ(game->board, board);

    view.screenMode = ModeGame;
    commands.clear();
    Press({WXK_RIGHT, false, true});
    EXPECT_TRUE(commands.empty());
    EXPECT_NE(game->board, board);
    EXPECT_FALSE(keys->OnKey(WXK_PAGEDOWN, false, false));
}

// Pressing h over and over asks for a hint and then plays it move by move until the game
// is won.
TEST_F(KeyboardPlayTest, FollowingHintsWithHWinsTheGame)
{
    for (const unsigned n : {3u, 5u}) {
        for (std::int64_t seed = 1; seed <= 3; ++seed) {
            Start(n, TypeBasic, seed);
            int presses = 0;
            while (!game->won && presses < 400) {
                Press({'H'});
                ++presses;
            }
            EXPECT_TRUE(game->won) << "n " << n << " seed " << seed;
            EXPECT_GT(game->moveCount, 0);
        }
    }
}

} // namespace
