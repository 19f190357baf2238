#!/usr/bin/env python3
"""Composes screenshot-sized previews of every screen from the built pictures and
layouts, drawing each picture the way the game shows it (transposed board
pictures, upside-down stored buttons, font atlas text).

Usage: preview.py STAGE_DIR OUT_DIR [CONVERT]"""

import base64
import os
import subprocess
import sys

sys.dont_write_bytecode = True  # keep the source folder clean

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from dravo_common import read_layout, read_colours, svg, hexc  # noqa: E402

GOALS = {
    3: [[2, 1, 3], [4, 0, 4], [3, 1, 2]],
    5: [[2, 4, 1, 3, 5], [3, 2, 1, 5, 4], [6, 6, 0, 6, 6], [4, 5, 1, 2, 3], [5, 3, 1, 4, 2]],
    7: [[2, 4, 6, 1, 3, 5, 7], [6, 2, 5, 1, 4, 7, 3], [4, 3, 2, 1, 7, 6, 5], [8, 8, 8, 0, 8, 8, 8],
        [5, 6, 7, 1, 2, 3, 4], [3, 7, 4, 1, 5, 2, 6], [7, 5, 3, 1, 6, 4, 2]],
}
FONT_ROWS = ["ABCDEFGH", "IJKLMNOP", "QRSTUVWX", "YZ012345", "6789,.;:", "-_?!/+()", "abcdefgh", "ijklmno "]


class Scene:
    def __init__(self, stage, w, h):
        self.stage, self.w, self.h = stage, w, h
        self.body, self.defs, self.filters = [], [], {}

    _cache = {}

    def path(self, name):
        # embedded: rsvg refuses files outside the folder of the drawing
        full = os.path.normpath(os.path.join(self.stage, name))
        if full not in Scene._cache:
            with open(full, "rb") as f:
                Scene._cache[full] = "data:image/png;base64," + base64.b64encode(f.read()).decode()
        return Scene._cache[full]

    def image(self, name, x, y, w, h, how="upright", opacity=1.0, filt=None):
        """how: the display orientation relative to the stored picture."""
        f = ' filter="url(#%s)"' % filt if filt else ""
        img = ('<image href="%s" x="0" y="0" width="1" height="1" preserveAspectRatio="none" opacity="%g"%s/>'
               % (self.path(name), opacity, f))
        if how == "upright":
            m = "matrix(%g,0,0,%g,%g,%g)" % (w, h, x, y)
        elif how == "flip":
            m = "matrix(%g,0,0,%g,%g,%g)" % (w, -h, x, y + h)
        elif how == "transpose":
            m = "matrix(0,%g,%g,0,%g,%g)" % (h, w, x, y)
        self.body.append('<g transform="%s">%s</g>' % (m, img))

    def tint(self, rgb):
        key = hexc(rgb)
        if key not in self.filters:
            fid = "t%d" % len(self.filters)
            r, g, b = [v / 255.0 for v in rgb]
            self.defs.append('<filter id="%s" color-interpolation-filters="sRGB"><feColorMatrix type="matrix" '
                             'values="%g 0 0 0 0 0 %g 0 0 0 0 0 %g 0 0 0 0 0 1 0"/></filter>' % (fid, r, g, b))
            self.filters[key] = fid
        return self.filters[key]

    def rect(self, x, y, w, h, fill, opacity=1.0):
        self.body.append('<rect x="%g" y="%g" width="%g" height="%g" fill="%s" fill-opacity="%g"/>'
                         % (x, y, w, h, fill, opacity))

    def text(self, s, x, y, h, scale=1.0):
        """Text drawn with the font atlas as the game does: glyph quads one unit
        wide, the pen advancing half a unit."""
        hh = h * scale
        for i, ch in enumerate(s):
            row = next((r for r, rr in enumerate(FONT_ROWS) if ch in rr), 7)
            col = FONT_ROWS[row].index(ch) if ch in FONT_ROWS[row] else 0
            if ch not in FONT_ROWS[row]:
                row, col = 7, 0
            gx = x + (0.5 * i - 0.25) * hh
            self.body.append('<svg x="%g" y="%g" width="%g" height="%g" viewBox="%d %d 64 64">'
                             '<image href="%s" width="512" height="512"/></svg>'
                             % (gx, y + h - hh, hh, hh, col * 64, row * 64, self.path("../review-font-black.png")))

    def save(self, out_png):
        with open(out_png + ".svg", "w") as f:
            f.write(svg(self.w, self.h, "".join(self.body), "".join(self.defs)))
        subprocess.run(["rsvg-convert", "-o", out_png, out_png + ".svg"], check=True)
        os.remove(out_png + ".svg")


def rotate_row(m, r, k):
    n = len(m)
    m[r] = [m[r][(c - k) % n] for c in range(n)]


def rotate_col(m, c, k):
    n = len(m)
    col = [m[(r - k) % n][c] for r in range(n)]
    for r in range(n):
        m[r][c] = col[r]


def board(sc, n, L, colours, cells, yy_at_centre=True, hidden=()):
    x, y, w, h = L["frame:"]
    sc.rect(x, y, w, h, "#000000")
    s = (w - 10) / n
    goal = GOALS[n]
    for r in range(n):
        for c in range(n):
            cx, cy = x + 5 + c * s, y + 5 + r * s
            sc.image("DV%d/t1.png" % n, cx, cy, s, s, "transpose", filt=sc.tint(colours[goal[r][c]]))
            v = cells[r][c]
            if (r, c) in hidden:
                sc.image("DV%d/hidden.png" % n, cx, cy, s, s, "transpose", filt=sc.tint(colours[goal[r][c]]))
                continue
            sc.image("DV%d/%s" % (n, "yyng.png" if v == 0 else "%d.png" % v), cx, cy, s, s, "transpose")


def lights(sc, n, L, colours, missing, done):
    for key, values, tinted in (("start:", missing, True), ("end:", done, False)):
        x, y, w, h = L[key]
        cell = h / (n + 1)
        for i, v in enumerate(values):
            cy = y + h - (i + 1) * cell
            cx = x + (w - cell) / 2
            sc.image("DV%d/t1.png" % n, cx, cy, cell, cell, "transpose",
                     filt=sc.tint(colours[0] if tinted else colours[v]))
            sc.image("DV%d/%d.png" % (n, v), cx, cy, cell, cell, "transpose")


def game_screen(stage, out, n, variant="plain"):
    L = read_layout(os.path.join(stage, "DV%d" % n, "prozori-shaped.dat"))
    colours = read_colours(os.path.join(stage, "DV%d" % n, "boje.dat"))
    W, H = L["background:"][2], L["background:"][3]
    sc = Scene(stage, W, H)
    sc.image("DV%d/background.png" % n, 0, 0, W, H)
    cells = [row[:] for row in GOALS[n]]
    rotate_row(cells, 0, 1)
    rotate_col(cells, 1 if n > 3 else 0, 1)
    if n == 7:
        rotate_row(cells, 5, 2)
    # paths whose every cell is still in place count as done in this preview
    done, missing = [], []
    for v in range(1, n + 2):
        ok = all(cells[r][c] == v for r in range(n) for c in range(n) if GOALS[n][r][c] == v)
        (done if ok else missing).append(v)
    hidden = {(0, 0), (1, 3)} if variant == "hidden" and n == 5 else ()
    board(sc, n, L, colours, cells, hidden=hidden)
    lights(sc, n, L, colours, missing, done)
    x, y, w, h = L["bar:"]
    frac = 0.62
    sc.image("DV%d/bar.png" % n, x, y, w * frac, h, "flip")
    sc.text("00:03:27", *L["time:"][:2], L["time:"][3])
    sc.text("42", *L["moves:"][:2], L["moves:"][3], 0.95)
    sc.text(str(10 * n * len(done)), *L["points:"][:2], L["points:"][3], 0.9)
    sc.image("undo0.png", *L["undo:"], how="flip")
    sc.image("redo1.png" if variant == "plain" else "redo0.png", *L["redo:"], how="flip")
    badge = {3: "3b.png", 5: "5f.png", 7: "7H.png"}[n]
    if variant != "matrix":
        sc.image(badge, *L["game_badge:"])
    if variant == "matrix":
        sc.image("Matrixmenu.png", *L["matrix_menu:"])
        sc.image("DV%d/button_over.png" % n, *L["dv_5_h:"], how="flip")
        sc.image("DV%d/mark4.png" % n, *L["dv_%d_b:" % n], how="flip")
    if variant == "menu":
        mx, my, mw, mh = L["menu:"]
        e = mh // 4
        for i in range(4):
            pic = "menuBG1.png" if i == 1 else "menuBG0.png"
            sc.body.append('<svg x="%g" y="%g" width="%g" height="%g" viewBox="0 %g %g %g" preserveAspectRatio="none">'
                           '<image href="%s" width="%g" height="%g" preserveAspectRatio="none"/></svg>'
                           % (mx, my + i * e, mw, e, i * e, mw, e, sc.path(pic), mw, mh))
    if variant in ("menu", "hint", "hidden"):
        hx, hy, hw, hh = L["hint_win:"]
        if variant != "menu":
            sc.image("hintBG.png", hx, hy, hw, hh, "flip")
            mx, my, mw, mh = L["hint_win_matrix:"]
            c = mw / n
            for r in range(n):
                for cc in range(n):
                    v = cells[r][cc]
                    sc.image("DV%d/%s" % (n, "yyng.png" if v == 0 else "%d.png" % v),
                             hx + mx + cc * c, hy + my + r * c, c, c, "transpose")
            ox, oy, ow, oh = L["hint_win_monitor:"]
            for i in range(5):
                sc.image("hint-Success.png" if i < 2 else "hint-schedule.png", hx + ox + i * (oh + 1), hy + oy,
                         oh + 1, oh + 1, "flip")
            # the hint arrow on the board, two cells to the right from row 0, column 0
            fx, fy, fw, fh = L["frame:"]
            s = (fw - 10) / n
            sc.image("hintarrow.png", fx + 5 + s / 2, fy + 5, 2 * s, s, "flip")
            sc.image("cross.png", fx + 5 + 3 * s, fy + 5 + 2 * s, s, s, "flip")
    if variant == "stat":
        sx, sy, sw, sh = L["stat:"]
        sc.image("Stat.png", sx, sy, sw, sh)
        for key, val in (("stat_game_name:", "DV5/BASIC/"), ("stat_win_no:", "12"), ("stat_loss_no:", "3"),
                         ("stat_best_win:", "1450"), ("stat_average_win:", "880")):
            fx, fy, fw, fh = L[key]
            sc.text(val, sx + fx, sy + fy, fh)
    if variant == "setup":
        sx, sy, sw, sh = L["setup:"]
        sc.image("SETUP.png", sx, sy, sw, sh)
        for key in ("setup-sound:", "setup-autohint:"):
            fx, fy, fw, fh = L[key]
            sc.image("CheckBoxOn.png", sx + fx, sy + fy, fw, fh, "flip")
        fx, fy, fw, fh = L["setup-full-screen:"]
        sc.image("CheckBoxOver.png", sx + fx, sy + fy, fw, fh, "flip")
    if variant == "help":
        sx, sy, sw, sh = L["stat:"]
        sc.image("HELP/GeneralHelp/Help2.png", sx, sy, sw, sh)
        sc.image("HELP/GeneralHelp/Next.png", sx + 4 * (sw // 5), sy, sw // 5, sh, "flip")
    if variant == "won":
        fx, fy, fw, fh = L["frame:"]
        sc.image("Eq0.png", fx + 5, fy + 5, fw - 10, fh - 10)
        bx, by, bw, bh = L["menu:"]
        sc.image("Bonus.png", bx, by, bw, bh)
        ox, oy = L["bonus:"][:2]
        for key, val in (("bonus_basic:", "500"), ("bonus_time:", "312"), ("bonus_moves:", "275"),
                         ("bonus_total:", "1087")):
            fx, fy, fw, fh = L[key]
            sc.text(val, ox + fx, oy + fy, fh)
    sc.save(out)


def start_screen(stage, out, closing=False):
    L = read_layout(os.path.join(stage, "prozori-end.dat" if closing else "prozori-start.dat"))
    W, H = L["size:"][2], L["size:"][3]
    sc = Scene(stage, W, H)
    sc.image("EXIT.png" if closing else "START.png", 0, 0, W, H)
    tx, ty, tw, th = L["torus:"]
    # the logo's first drawing is the flat sheet, which shows the stored picture upside down
    sc.image("DV-end.png" if closing else "DV-start.png", tx, ty, tw, th, "flip")
    if closing:
        sc.image("www.png", *L["www:"])
        sc.image("FriendOver.png", *L["friend:"])
        cx, cy, cw, ch = L["credits:"]
        sc.body.append('<svg x="%g" y="%g" width="%g" height="%g" viewBox="0 40 256 102.4" preserveAspectRatio="none">'
                       '<image href="%s" width="256" height="1024"/></svg>' % (cx, cy, cw, ch, sc.path("Credits.png")))
    else:
        nx, ny, nw, nh = L["name:"]
        sc.text("PLAYER1_", nx, ny, nh)
        sc.image("NewGameOver.png", *L["new_game:"])
        sc.image("LastGame.png", *L["last_game:"])
    sc.save(out)


def main():
    stage, out = sys.argv[1], sys.argv[2]
    convert = sys.argv[3] if len(sys.argv) > 3 else "convert"
    os.makedirs(out, exist_ok=True)
    # a black copy of the font atlas: the game tints the white glyphs black
    subprocess.run([convert, os.path.join(stage, "Font.png"), "-channel", "RGB", "-evaluate", "set", "0",
                    "+channel", os.path.join(os.path.dirname(stage.rstrip("/")), "review-font-black.png")],
                   check=True)
    start_screen(stage, os.path.join(out, "screen-start.png"))
    for n in (3, 5, 7):
        game_screen(stage, os.path.join(out, "screen-game-%d.png" % n), n)
    for v in ("matrix", "menu", "hint", "stat", "setup", "help", "won"):
        game_screen(stage, os.path.join(out, "screen-game-5-%s.png" % v), 5, v)
    start_screen(stage, os.path.join(out, "screen-closing.png"), closing=True)


if __name__ == "__main__":
    main()
