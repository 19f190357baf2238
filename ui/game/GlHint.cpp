/*
 * Draws the hint card in three layers: the background, a small board picture and a row showing how
 * far the hint has come. Draw does nothing without a valid next move; otherwise each of the two
 * parts narrows the viewport to its own field of the card and restores it before it returns. The
 * hint's cells are given in normalised board coordinates and pass through DisplayedCell, so the
 * marks land on the board as it is shown now. Later layers cover earlier ones, so the drawing
 * order matters.
 */
#include "GlHint.h"

#include "AppServices.h"
#include "Game.h"
#include "GameScreenState.h"
#include "GlyphTable.h"
#include "HintPicture.h"
#include "HintSlot.h"
#include "LightCells.h"
#include "MasterWindow.h"
#include "PanelDraw.h"
#include "ScreenScale.h"
#include "ShortestHint.h"
#include "TextureSet.h"

#include <GL/gl.h>

namespace {

// One cell of the picture; the tile pictures are stored transposed, so the texture
// coordinates turn them upright.
void CellQuad(Cell displayed, int n)
{
    // The corner is the one with the smallest x and y, and the board fills the unit square: with n
    // = 5 a cell is 0.2 wide and high.
    const CellCorner corner = HintCellCorner(displayed.row, displayed.col, n);
    const double s = 1.0 / n;
    glBegin(GL_QUADS);
    // Going up the cell runs along s and going right runs along t, which is what undoes the
    // transposing.
    glTexCoord2d(1.0, -1.0);
    glVertex2d(corner.x, corner.y);
    glTexCoord2d(0.0, -1.0);
    glVertex2d(corner.x, corner.y + s);
    glTexCoord2d(0.0, 0.0);
    glVertex2d(corner.x + s, corner.y + s);
    glTexCoord2d(1.0, 0.0);
    glVertex2d(corner.x + s, corner.y);
    glEnd();
}

// Puts one letter of the font texture on a cell. A glyph takes an eighth of the texture each way,
// and unlike the tiles it is stored upright, so s follows x and t follows y.
void GlyphQuad(Cell displayed, int n, char letter)
{
    const CellCorner corner = HintCellCorner(displayed.row, displayed.col, n);
    const double s = 1.0 / n;
    const GlyphTable::Corner glyph = GlyphTable::Lookup(letter);
    const double g = 1.0 / 8.0;
    glBegin(GL_QUADS);
    glTexCoord2d(glyph.s, glyph.t);
    glVertex2d(corner.x, corner.y);
    glTexCoord2d(glyph.s + g, glyph.t);
    glVertex2d(corner.x + s, corner.y);
    glTexCoord2d(glyph.s + g, glyph.t + g);
    glVertex2d(corner.x + s, corner.y + s);
    glTexCoord2d(glyph.s, glyph.t + g);
    glVertex2d(corner.x, corner.y + s);
    glEnd();
}

TextureName Tile(int code)
{
    const auto& tiles = App().Textures().tiles;
    // A code outside the loaded tiles gives texture 0 instead of reading past the end.
    return code >= 0 && static_cast<std::size_t>(code) < tiles.size()
               ? tiles[static_cast<std::size_t>(code)]
               : 0;
}

void SetColour(const Colour& c, int alpha)
{
    glColor4ub(c.r, c.g, c.b, static_cast<GLubyte>(alpha));
}

int Wrap(int v, int n)
{
    // The remainder of a negative number is negative or zero in C++, hence the second step: for v
    // = -1 and n = 5 it is (-1 + 5) % 5 = 4. n must be above zero.
    return ((v % n) + n) % n;
}

} // namespace

GlHint::GlHint(MasterWindow* master, GameScreenState& screen, hint::HintSlot& hints)
    : GlSlaveWindow(master, ModeGame | ModeHint), screen_(screen), hints_(hints)
{
}

void GlHint::Draw()
{
    const hint::HintMove move = hints_.nextMove();
    // Without a valid move the card is left out altogether, background included; the open pop-up
    // menu hides it too.
    if (!move.valid || screen_.menuOpen)
        return;
    DrawPanelPicture(App().Textures().Name("hintBG.png"));
    DrawBoardPicture();
    DrawProgressRow();
}

void GlHint::DrawBoardPicture()
{
    const Game& game = App().GetGame();
    const hint::Hint& hint = hints_.currentHint();
    const int n = static_cast<int>(game.boardSize);
    // The cell size divides by n and Wrap takes a remainder by it, so an empty board must stop
    // here, before the viewport is touched.
    if (n <= 0 || matrix.width <= 0 || matrix.height <= 0)
        return;
    // The card's own viewport is kept to be restored at the end: DrawProgressRow starts from the
    // current viewport and would otherwise place its row inside the board field.
    GLint panel[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, panel);
    const LayoutRect field = screen_scale::SubViewport(
        LayoutRect{panel[0], panel[1], panel[2], panel[3]}, matrix, master->deviceScale);
    glViewport(field.x, field.y, field.width, field.height);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    // For cells in normalised coordinates: the pivot, the goal cells, the paths and the marks.
    // Cells read straight from game.board are already in their displayed place and must not go
    // through it.
    auto shown = [&](Cell normalised) { return DisplayedCell(normalised, game.board); };

    // A faint empty board.
    glBindTexture(GL_TEXTURE_2D, Tile(0));
    glColor4d(1.0, 1.0, 1.0, 0.5);
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            CellQuad(Cell{r, c}, n);

    // The pivot's row and column in their goal colours.
    const Cell pivot = hint.pivotCell();
    if (hint::isSet(pivot)) {
        auto goalCell = [&](Cell cell) {
            SetColour(TableColour(game.colourTable,
                                  game.goalBoard.at(Wrap(cell.row, n), Wrap(cell.col, n))),
                      180);
            CellQuad(shown(cell), n);
        };
        // The pivot belongs to both its row and its column, so it is painted twice and its
        // translucent colour comes out denser.
        for (int c = 0; c < n; ++c)
            goalCell(Cell{pivot.row, c});
        for (int r = 0; r < n; ++r)
            goalCell(Cell{r, pivot.col});
    }

    // The path being built.
    const int pathIndex = hint.pathIndex();
    if (pathIndex >= 0 && static_cast<std::size_t>(pathIndex) < game.paths.size()) {
        // Paths count from 0 and their colours from 1: path 2 takes colour 3.
        SetColour(TableColour(game.colourTable, pathIndex + 1), 200);
        for (const Cell& cell : game.paths[static_cast<std::size_t>(pathIndex)])
            CellQuad(shown(cell), n);
    }

    // The tiles to gather, where they stand now.
    const int code = hint.sign() + 1;
    glColor4d(1.0, 1.0, 1.0, 1.0);
    glBindTexture(GL_TEXTURE_2D, Tile(code));
    for (int r = n - 1; r >= 0; --r)
        for (int c = 0; c < n; ++c)
            if (game.board.at(r, c) == code)
                CellQuad(Cell{r, c}, n);

    // The yin-yang, faintly.
    glColor4ub(255, 255, 255, 128);
    glBindTexture(GL_TEXTURE_2D, master->yinYangTexture);
    // The middle cell of the normalised board, (2, 2) for n = 5, which may stand elsewhere on the
    // displayed one.
    CellQuad(shown(Cell{n / 2, n / 2}), n);

    glColor4d(1.0, 1.0, 1.0, 1.0);
    if (hint::isSet(pivot)) {
        glBindTexture(GL_TEXTURE_2D, App().Textures().Name("cross.png"));
        CellQuad(shown(pivot), n);
    }

    // The marked tiles as the hint expects them, then their letters.
    const Cell marks[] = {hint.targetMark(), hint.freeMark(), hint.sourceMark(), hint.cornerMark()};
    // Paired with marks by position: target c, free b, source a, corner d. Keep both lists in the
    // same order.
    const char letters[] = {'c', 'b', 'a', 'd'};
    // The hint has a board of its own, so its cells are wrapped by that board's size and not by n.
    const int hn = static_cast<int>(hint.board().size());
    for (const Cell& mark : marks) {
        if (!hint::isSet(mark) || hn <= 0)
            continue;
        glBindTexture(GL_TEXTURE_2D, Tile(hint.board().at(Wrap(mark.row, hn), Wrap(mark.col, hn))));
        CellQuad(shown(mark), n);
    }
    if (!master->panelFont.loaded)
        master->panelFont.Load();
    glBindTexture(GL_TEXTURE_2D, master->panelFont.texture);
    // A separate pass after all the tiles, so that no marked tile can cover a letter and the font
    // is bound just once.
    for (std::size_t i = 0; i < 4; ++i) {
        if (hint::isSet(marks[i]))
            GlyphQuad(shown(marks[i]), n, letters[i]);
    }
    glViewport(panel[0], panel[1], panel[2], panel[3]);
}

void GlHint::DrawProgressRow()
{
    const hint::Hint& hint = hints_.currentHint();
    if (monitor.width <= 0 || monitor.height <= 0)
        return;
    GLint panel[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, panel);
    const LayoutRect field = screen_scale::SubViewport(
        LayoutRect{panel[0], panel[1], panel[2], panel[3]}, monitor, master->deviceScale);
    glViewport(field.x, field.y, field.width, field.height);
    glMatrixMode(GL_PROJECTION);
    // Saved because the row needs its own projection; each way out below has to pop it again.
    glPushMatrix();
    glLoadIdentity();
    // The view is one unit high and as wide as the field's shape allows, which keeps the icons
    // square: a field of 99 by 19 gives 100 / 20 = 5 units, room for five icons.
    glOrtho(0.0, static_cast<double>(monitor.width + 1) / (monitor.height + 1), 0.0, 1.0, -1.0,
            1.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // The shortest way has no path to build: the moves left of it instead.
    if (const auto* shortest = dynamic_cast<const hint::ShortestHint*>(&hint)) {
        if (!master->panelFont.loaded)
            master->panelFont.Load();
        DrawPanelText(hint::movesLeftText(shortest->movesLeft(), shortest->movesInPlan()),
                      monitor.width, monitor.height, 0.95, 0.95, 1.0, master->panelFont);
        // The same restoring as at the end of the method: an exit without it would leave the
        // projection stack one deeper on every paint.
        glMatrixMode(GL_PROJECTION);
        glPopMatrix();
        glMatrixMode(GL_MODELVIEW);
        glViewport(panel[0], panel[1], panel[2], panel[3]);
        return;
    }
    const TextureSet& textures = App().Textures();
    const TextureName done = textures.Name("hint-Success.png");
    const TextureName planned = textures.Name("hint-schedule.png");
    // With a batch of 4 and 1 move consumed, one done icon is followed by three planned ones. The
    // shifts to the right add up, starting from the identity loaded above.
    for (int i = 0; i < hint.batchSize(); ++i) {
        DrawPanelPicture(i < hint.movesConsumed() ? done : planned);
        glTranslated(1.0, 0.0, 0.0);
    }
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glViewport(panel[0], panel[1], panel[2], panel[3]);
}
