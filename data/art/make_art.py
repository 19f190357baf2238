#!/usr/bin/env python3
"""Draws every picture of the game data as SVG and renders it to PNG.

Usage: make_art.py SOURCE_DATA_DIR STAGE_DIR WORK_DIR [CONVERT]

Orientation rules (how the program shows each picture):
* board pictures (t1, tiles, yyng, marks, hidden) are shown transposed, so they
  are stored transposed;
* pictures that the program mirrors top to bottom on load and draws with t = 0 at
  the bottom (menus, statistics, bonus, matrix menu, start and closing screens,
  backgrounds, font, hover pictures of the hint button and statistics reset) are
  stored upright;
* pictures drawn unmirrored with t = 0 at the bottom (undo, redo, hint card and
  its icons, bar, check boxes, help page buttons, torus logo) are stored upside
  down so that they appear upright;
* the end-of-game overlays, the yin-yang hints, help pages and setup page are drawn
  with t = 0 at the top and are stored upright.
"""

import math
import os
import sys

sys.dont_write_bytecode = True  # keep the source folder clean

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools"))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "help"))

from dravo_common import *  # noqa: E402,F401,F403
import pages
import textmeasure  # noqa: E402

SIZES = (3, 5, 7)
TILE_PX = {3: 128, 5: 128, 7: 64}
GOALS = {
    3: [[2, 1, 3], [4, 0, 4], [3, 1, 2]],
    5: [[2, 4, 1, 3, 5], [3, 2, 1, 5, 4], [6, 6, 0, 6, 6], [4, 5, 1, 2, 3], [5, 3, 1, 4, 2]],
    7: [[2, 4, 6, 1, 3, 5, 7], [6, 2, 5, 1, 4, 7, 3], [4, 3, 2, 1, 7, 6, 5], [8, 8, 8, 0, 8, 8, 8],
        [5, 6, 7, 1, 2, 3, 4], [3, 7, 4, 1, 5, 2, 6], [7, 5, 3, 1, 6, 4, 2]],
}

SH = shadow_filter("sh", blur=4, dy=2, opacity=0.18)
SH_SOFT = shadow_filter("shs", blur=2.5, dy=1.5, opacity=0.22)


# ---------------------------------------------------------------- symbols

def symbol_path(k, r):
    """A distinct shape for each tile code, centred on 0,0 with radius r."""
    def poly(pts):
        return "M" + " L".join("%.2f,%.2f" % p for p in pts) + " Z"

    def regular(n, rad, rot):
        return [(rad * math.cos(rot + 2 * math.pi * i / n), rad * math.sin(rot + 2 * math.pi * i / n))
                for i in range(n)]
    k = (k - 1) % 8 + 1
    if k == 1:
        return '<circle r="%.2f"/>' % (0.62 * r)
    if k == 2:
        return '<path d="%s"/>' % poly(regular(3, 0.78 * r, -math.pi / 2))
    if k == 3:
        s = 0.56 * r
        return '<rect x="%.2f" y="%.2f" width="%.2f" height="%.2f" rx="%.2f"/>' % (-s, -s, 2 * s, 2 * s, 0.04 * r)
    if k == 4:
        return '<path d="%s"/>' % poly([(0, -0.8 * r), (0.62 * r, 0), (0, 0.8 * r), (-0.62 * r, 0)])
    if k == 5:
        pts = []
        for i in range(10):
            rad = (0.8 if i % 2 == 0 else 0.36) * r
            a = -math.pi / 2 + i * math.pi / 5
            pts.append((rad * math.cos(a), rad * math.sin(a)))
        return '<path d="%s"/>' % poly(pts)
    if k == 6:
        a, b = 0.22 * r, 0.7 * r
        return '<path d="%s"/>' % poly([(-a, -b), (a, -b), (a, -a), (b, -a), (b, a), (a, a), (a, b),
                                        (-a, b), (-a, a), (-b, a), (-b, -a), (-a, -a)])
    if k == 7:
        return '<path d="%s"/>' % poly(regular(6, 0.7 * r, 0))
    # 8: an hourglass
    a = 0.6 * r
    return '<path d="%s"/>' % poly([(-a, -0.72 * r), (a, -0.72 * r), (0.08 * r, 0), (a, 0.72 * r),
                                    (-a, 0.72 * r), (-0.08 * r, 0)])


def yin_yang(cx, cy, r, dark=INK, light="#FFFFFF", ring=True):
    h = r / 2
    body = ('<circle cx="%g" cy="%g" r="%g" fill="%s"/>' % (cx, cy, r, light) +
            '<path d="M%g,%g A%g,%g 0 0 1 %g,%g A%g,%g 0 0 1 %g,%g A%g,%g 0 0 0 %g,%g Z" fill="%s"/>'
            % (cx, cy - r, r, r, cx, cy + r, h, h, cx, cy, h, h, cx, cy - r, dark) +
            '<circle cx="%g" cy="%g" r="%g" fill="%s"/>' % (cx, cy - h, r * 0.16, light) +
            '<circle cx="%g" cy="%g" r="%g" fill="%s"/>' % (cx, cy + h, r * 0.16, dark))
    if ring:
        body += ('<circle cx="%g" cy="%g" r="%g" fill="none" stroke="%s" stroke-width="%g"/>'
                 % (cx, cy, r, dark, r * 0.07))
    return body


def type_icon(t, cx, cy, s, colour):
    """Mirror-symmetric icons for the game types (badges turn about their
    vertical axis, so they must read the same both ways)."""
    if t == "b":   # four arrows: slide in every direction
        out = ""
        for ang in (0, 90, 180, 270):
            out += ('<g transform="translate(%g,%g) rotate(%d)"><path d="M0,%g L%g,%g L%g,%g Z" fill="%s"/>'
                    '<rect x="%g" y="%g" width="%g" height="%g" fill="%s"/></g>'
                    % (cx, cy, ang, -s, -0.32 * s, -0.62 * s, 0.32 * s, -0.62 * s, colour,
                       -0.1 * s, -0.64 * s, 0.2 * s, 0.5 * s, colour))
        return out + '<circle cx="%g" cy="%g" r="%g" fill="%s"/>' % (cx, cy, 0.16 * s, colour)
    if t == "f":   # padlock
        return ('<path d="M%g,%g V%g A%g,%g 0 0 1 %g,%g V%g" fill="none" stroke="%s" stroke-width="%g"/>'
                % (cx - 0.42 * s, cy - 0.05 * s, cy - 0.42 * s, 0.42 * s, 0.42 * s, cx + 0.42 * s,
                   cy - 0.42 * s, cy - 0.05 * s, colour, 0.16 * s) +
                '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s"/>'
                % (cx - 0.7 * s, cy - 0.12 * s, 1.4 * s, 1.05 * s, 0.16 * s, colour) +
                '<circle cx="%g" cy="%g" r="%g" fill="#FFFFFF"/>' % (cx, cy + 0.32 * s, 0.15 * s) +
                '<rect x="%g" y="%g" width="%g" height="%g" fill="#FFFFFF"/>'
                % (cx - 0.05 * s, cy + 0.35 * s, 0.1 * s, 0.3 * s))
    if t == "h":   # an eye
        return ('<path d="M%g,%g Q%g,%g %g,%g Q%g,%g %g,%g Z" fill="%s"/>'
                % (cx - s, cy, cx, cy - 1.05 * s, cx + s, cy, cx, cy + 1.05 * s, cx - s, cy, colour) +
                '<circle cx="%g" cy="%g" r="%g" fill="#FFFFFF"/>' % (cx, cy, 0.36 * s) +
                '<circle cx="%g" cy="%g" r="%g" fill="%s"/>' % (cx, cy, 0.2 * s, colour))
    if t == "z":   # lotus
        out = ""
        for ang, sc in ((-50, 0.8), (50, 0.8), (0, 1.0)):
            out += ('<g transform="translate(%g,%g) rotate(%d) scale(%g)">'
                    '<path d="M0,0 C%g,%g %g,%g 0,%g C%g,%g %g,%g 0,0 Z" fill="%s" stroke="#FFFFFF" stroke-width="%g"/></g>'
                    % (cx, cy + 0.55 * s, ang, sc, -0.45 * s, -0.3 * s, -0.3 * s, -1.0 * s, -1.35 * s,
                       0.3 * s, -1.0 * s, 0.45 * s, -0.3 * s, colour, 0.05 * s))
        return out + ('<path d="M%g,%g Q%g,%g %g,%g" fill="none" stroke="%s" stroke-width="%g" stroke-linecap="round"/>'
                      % (cx - 0.9 * s, cy + 0.7 * s, cx, cy + 0.95 * s, cx + 0.9 * s, cy + 0.7 * s, colour, 0.12 * s))
    if t == "T":   # trophy
        return ('<path d="M%g,%g H%g V%g A%g,%g 0 0 1 %g,%g V%g Z" fill="%s"/>'
                % (cx - 0.55 * s, cy - 0.8 * s, cx + 0.55 * s, cy - 0.3 * s, 0.55 * s, 0.55 * s,
                   cx - 0.55 * s, cy - 0.3 * s, cy - 0.8 * s, colour) +
                '<path d="M%g,%g C%g,%g %g,%g %g,%g M%g,%g C%g,%g %g,%g %g,%g" fill="none" stroke="%s" stroke-width="%g"/>'
                % (cx - 0.55 * s, cy - 0.65 * s, cx - 1.0 * s, cy - 0.65 * s, cx - 0.9 * s, cy - 0.05 * s,
                   cx - 0.4 * s, cy, cx + 0.55 * s, cy - 0.65 * s, cx + 1.0 * s, cy - 0.65 * s,
                   cx + 0.9 * s, cy - 0.05 * s, cx + 0.4 * s, cy, colour, 0.11 * s) +
                '<rect x="%g" y="%g" width="%g" height="%g" fill="%s"/>'
                % (cx - 0.1 * s, cy + 0.2 * s, 0.2 * s, 0.4 * s, colour) +
                '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s"/>'
                % (cx - 0.45 * s, cy + 0.58 * s, 0.9 * s, 0.24 * s, 0.06 * s, colour))
    raise ValueError(t)


def mini_grid(n, cx, cy, size, colour, centre_colour=None, hollow=()):
    out = ""
    step = size / n
    r = step * 0.32
    for i in range(n):
        for j in range(n):
            x = cx - size / 2 + step * (j + 0.5)
            y = cy - size / 2 + step * (i + 0.5)
            if i == n // 2 and j == n // 2:
                out += '<circle cx="%g" cy="%g" r="%g" fill="%s"/>' % (x, y, r * 1.25, centre_colour or INK)
            elif (i, j) in hollow:
                out += ('<circle cx="%g" cy="%g" r="%g" fill="none" stroke="%s" stroke-width="%g"/>'
                        % (x, y, r * 0.85, colour, r * 0.35))
            else:
                out += '<circle cx="%g" cy="%g" r="%g" fill="%s"/>' % (x, y, r, colour)
    return out


def hidden_set(n):
    # a mirror-symmetric choice of covered cells for the badges
    return {3: {(0, 0), (0, 2)}, 5: {(0, 1), (0, 3), (4, 0), (4, 4)},
            7: {(0, 1), (0, 5), (2, 3), (6, 0), (6, 6), (4, 2), (4, 4)}}[n]


# ---------------------------------------------------------------- board pictures

def tile_svg(S, rgb, k):
    c = hexc(rgb)
    edge = hexc(mix(rgb, (0, 0, 0), 0.28))
    light = luminance(rgb) > 150
    sym = "#263238" if light else "#FFFFFF"
    sym_op = 0.62 if light else 0.88
    inset = 0.1 * S
    w = S - 2 * inset
    body = ('<g filter="url(#shs)"><rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s" '
            'stroke="%s" stroke-width="%g"/></g>' % (inset, inset, w, w, 0.18 * S, c, edge, 0.02 * S))
    body += ('<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="url(#gl)"/>'
             % (inset, inset, w, w, 0.18 * S))
    body += ('<g transform="translate(%g,%g)" fill="%s" opacity="%g">%s</g>'
             % (S / 2, S / 2, sym, sym_op, symbol_path(k, 0.27 * S)))
    defs = SH_SOFT + ('<linearGradient id="gl" x1="0" y1="0" x2="0" y2="1">'
                      '<stop offset="0" stop-color="#FFFFFF" stop-opacity="0.32"/>'
                      '<stop offset="0.5" stop-color="#FFFFFF" stop-opacity="0"/>'
                      '<stop offset="1" stop-color="#000000" stop-opacity="0.16"/></linearGradient>')
    return svg(S, S, orient(body, S, S, "transpose"), defs)


def cell_svg(S):
    # Goal layer cell; the program tints it with the goal colour.
    defs = ('<radialGradient id="cg" cx="0.5" cy="0.42" r="0.75">'
            '<stop offset="0" stop-color="#FFFFFF"/><stop offset="0.7" stop-color="#F0F0F0"/>'
            '<stop offset="1" stop-color="#CFCFCF"/></radialGradient>')
    body = ('<rect width="%g" height="%g" fill="url(#cg)"/>' % (S, S) +
            '<rect x="%g" y="%g" width="%g" height="%g" fill="none" stroke="#A9A9A9" stroke-width="%g"/>'
            % (0.5, 0.5, S - 1, S - 1, max(1.0, 0.025 * S)))
    return svg(S, S, orient(body, S, S, "transpose"), defs)


def yyng_svg(S):
    body = '<g filter="url(#shs)">%s</g>' % yin_yang(S / 2, S / 2, 0.38 * S)
    return svg(S, S, orient(body, S, S, "transpose"), SH_SOFT)


def hidden_svg(S):
    # Opaque cover, tinted with the goal colour by the program.
    lines = "".join('<line x1="%g" y1="0" x2="%g" y2="%g" stroke="#D2D2D2" stroke-width="%g"/>'
                    % (x, x - S, S, 0.05 * S) for x in [i * 0.16 * S for i in range(0, 14)])
    body = ('<rect width="%g" height="%g" fill="#F2F2F2"/>' % (S, S) + lines +
            '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="#FAFAFA" stroke="#BDBDBD" stroke-width="%g"/>'
            % (0.28 * S, 0.28 * S, 0.44 * S, 0.44 * S, 0.1 * S, 0.015 * S) +
            text(S / 2, 0.62 * S, "?", 0.34 * S, fill="#8C8C8C", weight="bold", anchor="middle") +
            '<rect x="0.5" y="0.5" width="%g" height="%g" fill="none" stroke="#A9A9A9" stroke-width="%g"/>'
            % (S - 1, S - 1, max(1.0, 0.025 * S)))
    return svg(S, S, orient(body, S, S, "transpose"))


def mark_svg(S, kind):
    i = 0.07 * S
    w = S - 2 * i
    if kind == 0:    # tiles of the held colour that already lie on its path
        body = ('<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="none" stroke="#FFFFFF" stroke-width="%g" opacity="0.95"/>'
                % (i, i, w, w, 0.2 * S, 0.06 * S) +
                '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="none" stroke="%s" stroke-width="%g"/>'
                % (i - 0.035 * S, i - 0.035 * S, w + 0.07 * S, w + 0.07 * S, 0.23 * S, INK, 0.015 * S))
    elif kind == 1:  # while a line is dragged
        body = ('<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="#FFFFFF" fill-opacity="0.18" '
                'stroke="%s" stroke-width="%g"/>' % (i, i, w, w, 0.2 * S, WARM, 0.07 * S))
    elif kind == 2:
        body = ('<circle cx="%g" cy="%g" r="%g" fill="none" stroke="#FFFFFF" stroke-width="%g" stroke-dasharray="%g %g"/>'
                % (S / 2, S / 2, 0.42 * S, 0.05 * S, 0.08 * S, 0.06 * S))
    elif kind == 3:  # the pinned yin-yang of FIXED games
        body = ('<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="none" stroke="%s" stroke-width="%g"/>'
                % (i, i, w, w, 0.2 * S, GOLD, 0.055 * S))
        for cx, cy in ((0.16, 0.16), (0.84, 0.16), (0.16, 0.84), (0.84, 0.84)):
            body += ('<circle cx="%g" cy="%g" r="%g" fill="%s" stroke="#FFFFFF" stroke-width="%g"/>'
                     % (cx * S, cy * S, 0.06 * S, GOLD, 0.015 * S))
    else:            # selected game choice (stretched over a button; symmetric both ways)
        body = ('<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="none" stroke="%s" stroke-width="%g"/>'
                % (0.05 * S, 0.05 * S, 0.9 * S, 0.9 * S, 0.16 * S, WARM, 0.07 * S))
    return svg(S, S, orient(body, S, S, "transpose"))


def button_over_svg(S, selected=False):
    colour = ACCENT if not selected else WARM
    body = ('<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s" fill-opacity="0.16" '
            'stroke="%s" stroke-width="%g"/>' % (0.04 * S, 0.04 * S, 0.92 * S, 0.92 * S, 0.16 * S,
                                                colour, colour, 0.05 * S))
    return svg(S, S, body)


def bar_svg():
    w, h = 512, 32
    defs = ('<linearGradient id="bg" x1="0" y1="0" x2="1" y2="0">'
            '<stop offset="0" stop-color="#7FB7B2"/><stop offset="1" stop-color="%s"/></linearGradient>'
            '<linearGradient id="bs" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="#FFFFFF" stop-opacity="0.35"/>'
            '<stop offset="0.5" stop-color="#FFFFFF" stop-opacity="0"/>'
            '<stop offset="1" stop-color="#000000" stop-opacity="0.12"/></linearGradient>' % ACCENT)
    body = ('<rect x="1" y="3" width="%g" height="%g" rx="13" fill="url(#bg)"/>' % (w - 2, h - 6) +
            '<rect x="1" y="3" width="%g" height="%g" rx="13" fill="url(#bs)"/>' % (w - 2, h - 6))
    return svg(w, h, orient(body, w, h, "flip"), defs)


# ---------------------------------------------------------------- backgrounds

def ground(w, h):
    """The window ground shared by every screen: warm paper with faint rings."""
    defs = ('<radialGradient id="vig" cx="0.45" cy="0.4" r="0.85">'
            '<stop offset="0" stop-color="#F4EFE7"/><stop offset="1" stop-color="%s"/></radialGradient>'
            % PAPER_DARK)
    body = '<rect width="%d" height="%d" fill="url(#vig)"/>' % (w, h)
    for cx, cy, r in ((w * 0.92, h * 0.05, 260), (w * 0.92, h * 0.05, 190), (w * 0.04, h * 1.02, 220)):
        body += ('<circle cx="%g" cy="%g" r="%g" fill="none" stroke="#FFFFFF" stroke-opacity="0.45" stroke-width="26"/>'
                 % (cx, cy, r))
    return defs, body


def wordmark(x, y, size, colour=INK, anchor="start"):
    return text(x, y, "DRAVO", size, fill=colour, weight="bold", anchor=anchor, spacing=size * 0.18)


def background_svg(n, L, colours):
    W, H = L["background:"][2], L["background:"][3]
    defs, body = ground(W, H)
    defs += SH
    # top bar
    body += wordmark(24, 66, 40)
    body += text(240, 64, "%d \u00d7 %d" % (n, n), 20, fill=ACCENT, weight="bold")
    for key, label in (("time:", "TIME"), ("moves:", "MOVES"), ("points:", "POINTS")):
        x, y, w, h = L[key]
        body += card(x - 10, y - 8, w + 20, h + 16, r=10)
        body += text(x - 6, y - 14, label, 12, fill=MUTED, weight="bold", spacing=1.5)
    # board well (the board canvas covers the inside)
    x, y, w, h = L["frame:"]
    body += soft_shadow(x - 8, y - 8, w + 16, h + 16, 10, dy=3, spread=7, opacity=0.05)
    body += ('<rect x="%g" y="%g" width="%g" height="%g" rx="10" fill="%s"/>'
             % (x - 8, y - 8, w + 16, h + 16, INK))
    # colour light trays
    for key, label in (("start:", "TO DO"), ("end:", "DONE")):
        x, y, w, h = L[key]
        body += card(x - 4, y - 4, w + 8, h + 8, r=10)
        cell = h / (n + 1)
        for i in range(n + 1):
            body += ('<rect x="%g" y="%g" width="%g" height="%g" rx="8" fill="none" stroke="%s" '
                     'stroke-dasharray="3 4" stroke-width="1.2"/>'
                     % (x + 6, y + i * cell + 6, w - 12, cell - 12, CARD_EDGE))
        body += text(x + w / 2, y - 12, label, 12, fill=MUTED, weight="bold", anchor="middle", spacing=1.2)
    # progress track
    x, y, w, h = L["bar:"]
    body += ('<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s" stroke="%s"/>'
             % (x, y + 1, w, h - 2, (h - 2) / 2, PAPER_DARK, CARD_EDGE))
    # undo / hint / redo wells and the hint bulb face (the hint button has no picture of its own)
    for key in ("undo:", "hint:", "redo:"):
        x, y, w, h = L[key]
        body += soft_shadow(x, y, w, h, w / 2, spread=4)
        body += '<circle cx="%g" cy="%g" r="%g" fill="%s" stroke="%s"/>' % (x + w / 2, y + h / 2, w / 2 - 1, CARD, CARD_EDGE)
    x, y, w, h = L["hint:"]
    body += bulb(x + w / 2, y + h / 2, w * 0.36, ACCENT)
    for key, label in (("undo:", "UNDO"), ("hint:", "HINT"), ("redo:", "REDO")):
        x, y, w, h = L[key]
        body += text(x + w / 2, y + h + 16, label, 12, fill=MUTED, weight="bold", anchor="middle", spacing=1.2)
    # game card (closed)
    x, y, w, h = L["matrix_menu:"]
    body += card(x, y, w, h)
    body += text(x + 18, y + 26, "GAME", 13, fill=INK, weight="bold", spacing=2)
    bx, by, bw, bh = L["game_badge:"]
    body += ('<circle cx="%g" cy="%g" r="%g" fill="%s"/>' % (bx + bw / 2, by + bh / 2, bw * 0.5, PAPER))
    tx = bx + bw + 18
    body += text(tx, by + 48, "%d \u00d7 %d board" % (n, n), 17, fill=INK, weight="bold")
    body += text(tx, by + 74, "Point here to choose", 12.5, fill=MUTED)
    body += text(tx, by + 92, "a size, a type or", 12.5, fill=MUTED)
    body += text(tx, by + 110, "a series.", 12.5, fill=MUTED)
    # menu card (closed)
    x, y, w, h = L["menu:"]
    body += card(x, y, w, h)
    for i in range(3):
        body += ('<rect x="%g" y="%g" width="22" height="3.5" rx="1.5" fill="%s"/>' % (x + 20, y + 24 + i * 7, INK))
    body += text(x + 52, y + 36, "MENU", 13, fill=INK, weight="bold", spacing=2)
    for i, label in enumerate(("Setup", "Statistics", "Help", "Exit")):
        body += text(x + 52, y + 68 + i * 24, label, 13, fill=MUTED)
    # hint card (idle)
    x, y, w, h = L["hint_win:"]
    body += card(x, y, w, h)
    body += bulb(x + 34, y + 40, 14, MUTED)
    body += text(x + 60, y + 46, "No hint yet", 14, fill=INK, weight="bold")
    # Shown on the win screen too, where no hint is needed: the advice is for when stuck.
    body += text(x + 60, y + 72, "Stuck? Click HINT under the", 12.5, fill=MUTED)
    body += text(x + 60, y + 90, "board or press H for a nudge.", 12.5, fill=MUTED)
    # footer
    body += text(24, 688, "Drag rows and columns \u00b7 drag the yin-yang to turn the torus \u00b7 "
                 "double-click it to swap its row and column", 12, fill=MUTED)
    return svg(W, H, body, defs)


def bulb(cx, cy, s, colour):
    return ('<circle cx="%g" cy="%g" r="%g" fill="%s"/>' % (cx, cy - 0.2 * s, 0.62 * s, colour) +
            '<path d="M%g,%g L%g,%g L%g,%g L%g,%g Z" fill="%s"/>'
            % (cx - 0.4 * s, cy + 0.15 * s, cx + 0.4 * s, cy + 0.15 * s, cx + 0.3 * s, cy + 0.55 * s,
               cx - 0.3 * s, cy + 0.55 * s, colour) +
            '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s"/>'
            % (cx - 0.3 * s, cy + 0.62 * s, 0.6 * s, 0.18 * s, 0.06 * s, colour) +
            '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s"/>'
            % (cx - 0.22 * s, cy + 0.86 * s, 0.44 * s, 0.14 * s, 0.06 * s, colour) +
            '<path d="M%g,%g A%g,%g 0 0 1 %g,%g" fill="none" stroke="#FFFFFF" stroke-opacity="0.8" stroke-width="%g"/>'
            % (cx - 0.35 * s, cy - 0.25 * s, 0.35 * s, 0.35 * s, cx, cy - 0.6 * s, 0.1 * s))


# ---------------------------------------------------------------- root pictures

def badge_svg(size_or_type, kind):
    """kind: 'single' (n, t), 'size' (n), 'type' (t)."""
    S = 256
    defs = SH
    if kind == "single":
        n, t = size_or_type
        colour = TYPE_COLOURS[t]
    elif kind == "size":
        n, t = size_or_type, None
        colour = GOLD
    else:
        n, t = None, size_or_type
        colour = TYPE_COLOURS[t]
    body = ('<rect x="14" y="14" width="228" height="228" rx="46" fill="%s" stroke="%s" stroke-width="10" filter="url(#sh)"/>'
            % (CARD, colour))
    if kind == "single":
        hollow = hidden_set(n) if t == "h" else ()
        body += mini_grid(n, 128, 100, 120, colour, INK, hollow)
        if t == "f":
            body += '<circle cx="128" cy="100" r="%g" fill="none" stroke="%s" stroke-width="4"/>' % (120 / n * 0.55, INK)
        body += type_icon(t, 128, 198, 26, colour)
    elif kind == "size":
        body += mini_grid(n, 128, 100, 120, ACCENT, INK)
        body += type_icon("T", 128, 196, 30, GOLD)
    else:
        body += type_icon(t, 128, 104, 58, colour)
        body += type_icon("T", 128, 196, 30, GOLD)
    if kind != "single":
        body += ('<rect x="26" y="26" width="204" height="204" rx="38" fill="none" stroke="%s" stroke-width="3" '
                 'stroke-dasharray="2 7" stroke-linecap="round"/>' % GOLD)
    return svg(S, S, body, defs)


def matrix_menu_svg(L):
    x0, y0, w, h = L["matrix_menu:"]
    body = card(1, 1, w - 2, h - 2, shadow=None, fill="#FFFFFF", edge=ACCENT)
    body += text(18, 24, "CHOOSE A GAME", 13, fill=ACCENT, weight="bold", spacing=2)
    cols = ["b", "f", "h", "z", "T"]
    names = {"b": "BASIC", "f": "FIXED", "h": "HIDDEN", "z": "ZEN", "T": "SERIES"}
    keys = [["dv_3_b:", "dv_3_y:", "dv_3_h:", "dv_3_z:", "dv3:"],
            ["dv_5_b:", "dv_5_y:", "dv_5_h:", "dv_5_z:", "dv5:"],
            ["dv_7_b:", "dv_7_y:", "dv_7_h:", "dv_7_z:", "dv7:"],
            ["basic:", "fixedyy:", "hiddenpath:", "zen:", None]]
    rows = ["3 \u00d7 3", "5 \u00d7 5", "7 \u00d7 7", "ALL"]
    for c, t in enumerate(cols):
        bx, by, bw, bh = L[keys[0][c]]
        body += text(bx - x0 + bw / 2, by - y0 - 8, names[t], 12, fill=MUTED, weight="bold",
                     anchor="middle", spacing=0.6)
    for r, label in enumerate(rows):
        bx, by, bw, bh = L[keys[r][0]]
        body += text(11, by - y0 + bh / 2 + 5, label, 12, fill=INK, weight="bold")
        for c, t in enumerate(cols):
            key = keys[r][c]
            if key is None:
                continue
            bx, by, bw, bh = L[key]
            x, y = bx - x0, by - y0
            colour = TYPE_COLOURS.get(t, GOLD)
            series = t == "T" or r == 3
            body += ('<rect x="%g" y="%g" width="%g" height="%g" rx="8" fill="%s" stroke="%s" stroke-width="1.2"/>'
                     % (x + 2, y + 2, bw - 4, bh - 4, "#FFF8EA" if series else "#F6F3EE", CARD_EDGE))
            if t == "T":
                n = (3, 5, 7)[r]
                body += mini_grid(n, x + bw / 2 - 10, y + bh / 2, 24, ACCENT, INK)
                body += type_icon("T", x + bw / 2 + 16, y + bh / 2, 9, GOLD)
            elif r == 3:
                body += type_icon(t, x + bw / 2 - 9, y + bh / 2, 10, colour)
                body += type_icon("T", x + bw / 2 + 15, y + bh / 2, 9, GOLD)
            else:
                n = (3, 5, 7)[r]
                body += mini_grid(n, x + bw / 2 - 10, y + bh / 2, 24, colour, INK,
                                  hidden_set(n) if t == "h" else ())
                body += type_icon(t, x + bw / 2 + 16, y + bh / 2, 9, colour)
    return svg(w, h, body)


def menu_svg(L, hot):
    x0, y0, w, h = L["menu:"]
    e = h // 4
    labels = [("SETUP", "sound, screen, hints"), ("STATISTICS", "your results"),
              ("HELP", "rules and controls"), ("EXIT", "save and close")]
    body = card(1, 1, w - 2, h - 2, shadow=None, fill="#FFFFFF", edge=ACCENT)
    for i, (label, sub) in enumerate(labels):
        y = i * e
        if hot:
            body += ('<rect x="6" y="%g" width="%g" height="%g" rx="9" fill="%s"/>' % (y + 4, w - 12, e - 8, ACCENT))
            fg, fg2 = "#FFFFFF", "#D8ECEA"
        else:
            fg, fg2 = INK, MUTED
            if i:
                body += '<line x1="16" y1="%g" x2="%g" y2="%g" stroke="%s"/>' % (y, w - 16, y, CARD_EDGE)
        body += menu_icon(i, 34, y + e / 2, 11, WARM if not hot else "#FFFFFF")
        body += text(60, y + e / 2 + 6, label, 15, fill=fg, weight="bold", spacing=1.5)
        body += text(w - 18, y + e / 2 + 5, sub, 12, fill=fg2, anchor="end")
    return svg(w, h, body)


def menu_icon(i, cx, cy, s, colour):
    if i == 0:   # gear
        out = '<circle cx="%g" cy="%g" r="%g" fill="none" stroke="%s" stroke-width="%g"/>' % (cx, cy, 0.6 * s, colour, 0.35 * s)
        for a in range(0, 360, 45):
            out += ('<rect x="%g" y="%g" width="%g" height="%g" fill="%s" transform="rotate(%d %g %g)"/>'
                    % (cx - 0.15 * s, cy - 1.05 * s, 0.3 * s, 0.4 * s, colour, a, cx, cy))
        return out
    if i == 1:   # bars
        return "".join('<rect x="%g" y="%g" width="%g" height="%g" rx="1" fill="%s"/>'
                       % (cx - s + j * 0.75 * s, cy + s - hh * s, 0.5 * s, hh * s, colour)
                       for j, hh in enumerate((0.9, 1.6, 1.2)))
    if i == 2:   # question mark in a ring
        return ('<circle cx="%g" cy="%g" r="%g" fill="none" stroke="%s" stroke-width="%g"/>' % (cx, cy, s, colour, 0.2 * s)
                + text(cx, cy + 0.45 * s, "?", 1.3 * s, fill=colour, weight="bold", anchor="middle"))
    return ('<path d="M%g,%g L%g,%g M%g,%g L%g,%g" stroke="%s" stroke-width="%g" stroke-linecap="round"/>'
            % (cx - 0.7 * s, cy - 0.7 * s, cx + 0.7 * s, cy + 0.7 * s, cx + 0.7 * s, cy - 0.7 * s,
               cx - 0.7 * s, cy + 0.7 * s, colour, 0.3 * s))


def value_box(x, y, w, h):
    return ('<rect x="%g" y="%g" width="%g" height="%g" rx="6" fill="#FFFFFF" stroke="%s"/>'
            % (x - 6, y - 4, w + 12, h + 8, CARD_EDGE))


def stat_svg(L):
    x0, y0, w, h = L["stat:"]
    body = card(1, 1, w - 2, h - 2, shadow=None, fill=CARD, edge=ACCENT)
    body += text(20, 34, "STATISTICS", 16, fill=ACCENT, weight="bold", spacing=2)
    body += menu_icon(1, w - 34, 26, 10, WARM)
    gx, gy, gw, gh = L["stat_game_name:"]
    body += value_box(gx, gy, gw, gh)
    rows = (("stat_win_no:", "Games won"), ("stat_loss_no:", "Games abandoned"),
            ("stat_best_win:", "Best score"), ("stat_average_win:", "Average score"))
    for key, label in rows:
        fx, fy, fw, fh = L[key]
        body += text(20, fy + fh - 6, label, 14, fill=INK)
        body += value_box(fx, fy, fw, fh)
    rx, ry, rw, rh = L["stat_reset:"]
    body += ('<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="none" stroke="%s" stroke-width="1.5"/>'
             % (rx + 2, ry + 2, rw - 4, rh - 4, (rh - 4) / 2, WARM))
    body += text(rx + rw / 2, ry + rh / 2 + 5, "RESET", 13, fill=WARM, weight="bold", anchor="middle", spacing=2)
    body += text(w / 2, h - 8, "click the card to close", 12, fill=MUTED, anchor="middle")
    return svg(w, h, body)


def stat_reset_svg(L):
    rx, ry, rw, rh = L["stat_reset:"]
    body = ('<rect x="2" y="2" width="%g" height="%g" rx="%g" fill="%s"/>' % (rw - 4, rh - 4, (rh - 4) / 2, WARM) +
            text(rw / 2, rh / 2 + 5, "RESET", 13, fill="#FFFFFF", weight="bold", anchor="middle", spacing=2))
    return svg(rw, rh, body)


def stat_reset_confirm_svg(L):
    rx, ry, rw, rh = L["stat_reset:"]
    body = ('<rect x="2" y="2" width="%g" height="%g" rx="%g" fill="%s" stroke="%s" stroke-width="2"/>'
            % (rw - 4, rh - 4, (rh - 4) / 2, "#B3261E", INK) +
            text(rw / 2, rh / 2 + 4, "PRESS AGAIN", 12, fill="#FFFFFF", weight="bold", anchor="middle", spacing=1))
    return svg(rw, rh, body)


def bonus_svg(L, title, sub):
    x0, y0, w, h = L["bonus:"]
    body = card(1, 1, w - 2, h - 2, shadow=None, fill="#FFFFFF", edge=GOLD)
    body += type_icon("T", 26, 20, 10, GOLD)
    body += text(44, 26, title, 14, fill=INK, weight="bold", spacing=1.5)
    body += text(w - 14, 26, sub, 12, fill=MUTED, anchor="end")
    # The basic bonus is the POINTS of the top bar; the total adds the time and moves
    # bonuses to them, so the two numbers differ by those.
    rows = (("bonus_basic:", "Basic bonus (POINTS)"), ("bonus_time:", "Time bonus"),
            ("bonus_moves:", "Moves bonus"), ("bonus_total:", "Total"))
    for key, label in rows:
        fx, fy, fw, fh = L[key]
        bold = key == "bonus_total:"
        if bold:
            body += '<line x1="16" y1="%g" x2="%g" y2="%g" stroke="%s"/>' % (fy - 6, w - 16, fy - 6, CARD_EDGE)
        body += text(20, fy + fh - 5, label, 15 if bold else 13, fill=ACCENT if bold else INK,
                     weight="bold" if bold else "normal")
        body += value_box(fx, fy, fw, fh)
    return svg(w, h, body)


def hintbg_svg(L):
    x0, y0, w, h = L["hint_win:"]
    mx, my, mw, mh = L["hint_win_matrix:"]
    ox, oy, ow, oh = L["hint_win_monitor:"]
    body = card(1, 1, w - 2, h - 2, shadow=None, fill="#FFFFFF", edge=ACCENT)
    body += ('<rect x="%g" y="%g" width="%g" height="%g" rx="6" fill="%s"/>' % (mx - 3, my - 3, mw + 6, mh + 6, PAPER))
    tx = mx + mw + 14
    body += bulb(tx + 10, 26, 11, ACCENT)
    body += text(tx + 28, 32, "HINT", 14, fill=ACCENT, weight="bold", spacing=2)
    body += text(tx, 54, "Move the tile along the arrow.", 12, fill=INK)
    # The letters on the small board, as the help explains them.
    body += text(tx, 72, "a: tile to move, b: free cell,", 12, fill=MUTED)
    body += text(tx, 87, "c: target, d: a corner it uses", 12, fill=MUTED)
    body += text(tx, oy - 8, "STEPS", 12, fill=MUTED, weight="bold", spacing=1.2)
    return svg(w, h, orient(body, w, h, "flip"))


def icon_svg(kind):
    S = 64
    if kind == "schedule":
        body = '<circle cx="32" cy="32" r="22" fill="#FFFFFF" stroke="%s" stroke-width="5"/>' % CARD_EDGE
    else:
        body = ('<circle cx="32" cy="32" r="24" fill="%s"/>' % ACCENT +
                '<path d="M20,33 L29,42 L45,23" fill="none" stroke="#FFFFFF" stroke-width="6" '
                'stroke-linecap="round" stroke-linejoin="round"/>')
    return svg(S, S, orient(body, S, S, "flip"))


def round_button_svg(kind, hot):
    S = 112
    fill = ACCENT if hot else CARD
    fg = "#FFFFFF" if hot else INK
    body = '<circle cx="56" cy="56" r="52" fill="%s" stroke="%s" stroke-width="3"/>' % (fill, ACCENT if hot else CARD_EDGE)
    if kind in ("undo", "redo"):
        arrow = ('<path d="M40,44 H66 A18,18 0 0 1 66,80 H46" fill="none" stroke="%s" stroke-width="9" '
                 'stroke-linecap="round" stroke-linejoin="round"/>'
                 '<path d="M50,28 L32,44 L50,60" fill="none" stroke="%s" stroke-width="9" '
                 'stroke-linecap="round" stroke-linejoin="round"/>' % (fg, fg))
        if kind == "redo":
            arrow = '<g transform="matrix(-1,0,0,1,112,0)">%s</g>' % arrow
        body += arrow
    else:   # the hint bulb, hovered
        body += bulb(56, 52, 34, "#FFFFFF")
    return svg(S, S, body)


def hint_arrow_svg():
    w, h = 256, 64
    shape = "M10,25 H194 V9 L248,32 L194,55 V39 H10 Z"
    # A wide dark band under a light edge and the white body: the arrow stands out on
    # light and dark tiles alike and on the goal colours between them.
    body = ('<path d="%s" fill="none" stroke="#101018" stroke-opacity="0.85" stroke-width="12" '
            'stroke-linejoin="round"/>' % shape +
            '<path d="%s" fill="#FFFFFF" stroke="%s" stroke-width="3" stroke-linejoin="round"/>' % (shape, INK) +
            '<circle cx="12" cy="32" r="10" fill="%s" stroke="#101018" stroke-width="4"/>' % WARM)
    return svg(w, h, body)


def cross_svg():
    S = 128
    body = ('<circle cx="64" cy="64" r="44" fill="none" stroke="#FFFFFF" stroke-width="12" opacity="0.9"/>'
            '<circle cx="64" cy="64" r="44" fill="none" stroke="%s" stroke-width="6"/>' % WARM)
    for a in (0, 90, 180, 270):
        body += ('<rect x="60" y="6" width="8" height="30" rx="3" fill="%s" stroke="#FFFFFF" stroke-width="2" '
                 'transform="rotate(%d 64 64)"/>' % (WARM, a))
    return svg(S, S, body)


def yy_hint_svg(kind):
    S = 128
    if kind == "double":
        body = ('<circle cx="64" cy="64" r="54" fill="none" stroke="%s" stroke-width="6"/>' % WARM +
                '<circle cx="64" cy="64" r="42" fill="none" stroke="%s" stroke-width="4" stroke-dasharray="8 6"/>' % WARM +
                '<rect x="78" y="84" width="44" height="34" rx="10" fill="%s"/>' % WARM +
                text(100, 110, "2\u00d7", 24, fill="#FFFFFF", weight="bold", anchor="middle"))
    else:
        body = ('<circle cx="64" cy="64" r="54" fill="%s" fill-opacity="0.18" stroke="%s" stroke-width="4"/>' % (WARM, WARM) +
                '<path d="M62,44 L62,104 L76,90 L86,112 L96,107 L86,86 L104,84 Z" fill="#FFFFFF" '
                'stroke="%s" stroke-width="4" stroke-linejoin="round"/>' % INK)
    return svg(S, S, body)


def eq_svg(zen, strong):
    S = 512
    title = "IN HARMONY" if zen else "SOLVED"
    colour = TYPE_COLOURS["z"] if zen else ACCENT
    if strong:
        body = ('<rect width="512" height="512" fill="#FFFFFF" fill-opacity="0.38"/>' +
                '<rect x="56" y="196" width="400" height="120" rx="24" fill="#FFFFFF" fill-opacity="0.94" '
                'stroke="%s" stroke-width="4"/>' % colour +
                text(256, 262, title, 46, fill=colour, weight="bold", anchor="middle", spacing=6) +
                text(256, 296, "click for the next game", 17, fill=MUTED, anchor="middle"))
        # No emblem above the plate: a yin-yang there would sit on a tile beside the
        # board's own and read as a second one.
    else:
        body = ('<rect x="12" y="12" width="488" height="488" rx="30" fill="none" stroke="%s" stroke-width="14" '
                'stroke-opacity="0.8"/>' % colour +
                '<rect x="56" y="196" width="400" height="120" rx="24" fill="%s" fill-opacity="0.85"/>' % colour +
                text(256, 276, title, 46, fill="#FFFFFF", weight="bold", anchor="middle", spacing=6))
    return svg(S, S, body)


def checkbox_svg(kind):
    S = 80
    if kind == "on":
        body = ('<rect x="6" y="6" width="68" height="68" rx="14" fill="%s"/>' % ACCENT +
                '<path d="M22,41 L35,54 L59,27" fill="none" stroke="#FFFFFF" stroke-width="9" '
                'stroke-linecap="round" stroke-linejoin="round"/>')
    elif kind == "over":
        body = ('<rect x="3" y="3" width="74" height="74" rx="16" fill="%s" fill-opacity="0.15" stroke="%s" '
                'stroke-width="5"/>' % (ACCENT, ACCENT))
    else:   # both states side by side (kept with the data, not shown by the game)
        return svg(160, 80, '<rect x="6" y="6" width="68" height="68" rx="14" fill="#FFFFFF" stroke="%s" '
                   'stroke-width="4"/>' % CARD_EDGE +
                   '<g transform="translate(80,0)"><rect x="6" y="6" width="68" height="68" rx="14" fill="%s"/>'
                   '<path d="M22,41 L35,54 L59,27" fill="none" stroke="#FFFFFF" stroke-width="9" '
                   'stroke-linecap="round" stroke-linejoin="round"/></g>' % ACCENT)
    return svg(S, S, orient(body, S, S, "flip"))


# The options of the setup page, top to bottom: layout key, label, what it does. A row
# shows only when the layout places its box; the layout keeps rows free for more options.
SETUP_ROWS = (("setup-sound:", "Sound effects", "clicks, slides and chimes"),
              ("setup-music:", "Music", "a tune while you play"),
              ("setup-full-screen:", "Full screen", "the game screen fills the screen"),
              ("setup-autohint:", "Automatic hint", "a hint when you pause"),
              ("setup-hintstyle:", "Shortest hints", "off: hints go path by path"),
              ("setup-scale:", "Scale", "window size 1, 1.5 or 2; Ctrl+plus/minus"))


def setup_svg(L):
    x0, y0, w, h = L["setup:"]
    body = card(1, 1, w - 2, h - 2, shadow=None, fill=CARD, edge=ACCENT)
    body += text(20, 32, "SETUP", 16, fill=ACCENT, weight="bold", spacing=2)
    body += menu_icon(0, w - 34, 26, 10, WARM)
    for key, label, sub in SETUP_ROWS:
        if key not in L:
            continue
        bx, by, bw, bh = L[key]
        body += text(20, by + bh / 2 - 2, label, 14, fill=INK, weight="bold")
        body += text(20, by + bh / 2 + 13, sub, 12, fill=MUTED)
        body += ('<rect x="%g" y="%g" width="%g" height="%g" rx="8" fill="#FFFFFF" stroke="%s" stroke-width="2"/>'
                 % (bx + 2, by + 2, bw - 4, bh - 4, CARD_EDGE))
    body += text(w / 2, h - 10, "click a box to switch; move the pointer away to close", 12,
                 fill=MUTED, anchor="middle")
    return svg(w, h, body)


# ---------------------------------------------------------------- font

FONT_ROWS = ["ABCDEFGH", "IJKLMNOP", "QRSTUVWX", "YZ012345", "6789,.;:", "-_?!/+()", "abcdefgh", "ijklmno "]


def font_svg():
    S, C = 512, 64
    body = ""
    for r, row in enumerate(FONT_ROWS):
        for c, ch in enumerate(row):
            if ch == " ":
                continue
            # glyphs live in the middle half of their cell: the pen advances half a cell
            body += text(c * C + C / 2, r * C + 48, ch, 46, fill="#FFFFFF", weight="bold",
                         anchor="middle", family="DejaVu Sans Mono")
    return svg(S, S, body)


# ---------------------------------------------------------------- start and closing screens

def torus_logo_svg(kind):
    """The picture wrapped onto the turning logo: a seamless field of tiles."""
    S = 512
    pal = [(236, 204, 4), (76, 116, 116), (75, 159, 223), (238, 176, 41), (161, 78, 36),
           (106, 97, 150), (121, 206, 64), (231, 92, 33)]
    body = '<rect width="512" height="512" fill="%s"/>' % (INK if kind == "start" else "#3C4A50")
    n = 8
    step = S / n
    for i in range(n):
        for j in range(n):
            col = pal[(i * 3 + j * 5) % len(pal)]
            body += ('<rect x="%g" y="%g" width="%g" height="%g" rx="10" fill="%s"/>'
                     % (j * step + 5, i * step + 5, step - 10, step - 10, hexc(col)))
            body += ('<g transform="translate(%g,%g)" fill="#FFFFFF" opacity="0.75">%s</g>'
                     % (j * step + step / 2, i * step + step / 2, symbol_path((i + 2 * j) % 8 + 1, 16)))
    body += '<rect x="96" y="200" width="320" height="112" rx="20" fill="%s" fill-opacity="0.9"/>' % CARD
    body += wordmark(256, 278, 64, INK, anchor="middle")
    return svg(S, S, orient(body, S, S, "flip"))


def start_svg(L, with_card=True):
    W, H = L["size:"][2], L["size:"][3]
    defs, body = ground(W, H)
    defs += SH
    body += wordmark(90, 118, 64)
    body += text(92, 146, "a puzzle on a torus", 18, fill=MUTED)
    tx, ty, tw, th = L["torus:"]
    body += ('<circle cx="%g" cy="%g" r="%g" fill="%s" fill-opacity="0.55"/>' % (tx + tw / 2, ty + th / 2, tw * 0.56, CARD))
    body += text(tx + tw / 2, ty + th + 56, "slide \u00b7 wrap \u00b7 match", 15, fill=MUTED, anchor="middle", spacing=2)
    if with_card:
        nx, ny, nw, nh = L["name:"]
        body += card(nx - 30, ny - 96, 400, 336)
        body += text(nx, ny - 52, "Welcome", 26, fill=INK, weight="bold")
        body += text(nx, ny - 22, "Type your name (up to 8 letters and digits):", 14, fill=MUTED)
        body += ('<rect x="%g" y="%g" width="%g" height="%g" rx="8" fill="#FFFFFF" stroke="%s" stroke-width="2"/>'
                 % (nx - 10, ny - 6, nw + 20, nh + 12, ACCENT))
        # Under the line kept for the message about LAST GAME.
        mx, my, mw, mh = L["message:"]
        body += text(nx, my + mh + 24, "Your name keeps your statistics and", 12.5, fill=MUTED)
        body += text(nx, my + mh + 42, "your last game apart from other players.", 12.5, fill=MUTED)
    body += text(W - 24, H - 20, "\u00a9 Dravo Game", 12, fill=MUTED, anchor="end")
    return defs, body, W, H


def start_screen_svg(L):
    defs, body, W, H = start_svg(L)
    return svg(W, H, body, defs)


def welcome_svg(L):
    # Stored at 512 x 512 and stretched over the whole screen; the intro video
    # is written into the same texture at the same size.
    defs, body, W, H = start_svg(L, with_card=False)
    return svg(512, 512, body, defs, view=(0, 0, W, H), aspect="none")


def exit_svg(L):
    W, H = L["size:"][2], L["size:"][3]
    defs, body = ground(W, H)
    defs += SH
    body += wordmark(90, 118, 64)
    body += text(92, 146, "thank you for playing", 18, fill=MUTED)
    tx, ty, tw, th = L["torus:"]
    body += ('<circle cx="%g" cy="%g" r="%g" fill="%s" fill-opacity="0.55"/>' % (tx + tw / 2, ty + th / 2, tw * 0.56, CARD))
    cx, cy, cw, ch = L["credits:"]
    body += card(cx - 20, cy - 60, cw + 40, 390)
    body += text(cx, cy - 24, "Credits", 24, fill=INK, weight="bold")
    body += ('<rect x="%g" y="%g" width="%g" height="%g" rx="8" fill="#FFFFFF" stroke="%s"/>'
             % (cx - 4, cy - 4, cw + 8, ch + 8, CARD_EDGE))
    mx, my, mw, mh = L["message:"]
    body += text(cx, my + mh + 22, "Click anywhere else to leave.", 13, fill=MUTED)
    return svg(W, H, body, defs)


def pill_svg(w, h, label, hot, icon=None):
    fill = ACCENT if hot else "#FFFFFF"
    fg = "#FFFFFF" if hot else ACCENT
    body = ('<rect x="2" y="2" width="%g" height="%g" rx="%g" fill="%s" stroke="%s" stroke-width="2.5"/>'
            % (w - 4, h - 4, (h - 4) / 2, fill, ACCENT))
    body += text(w / 2, h / 2 + 6, label, 16, fill=fg, weight="bold", anchor="middle", spacing=1.5)
    return svg(w, h, body)


def credits_svg():
    W, H = 256, 1024
    lines = [("DRAVO GAME", 22, INK, "bold"), ("", 10, INK, "normal"),
             ("design and code", 12, MUTED, "normal"), ("the Dravo team", 16, INK, "bold"), ("", 8, INK, "normal"),
             ("pictures", 12, MUTED, "normal"), ("drawn as SVG recipes", 16, INK, "bold"), ("", 8, INK, "normal"),
             ("sounds and music", 12, MUTED, "normal"), ("synthesised with sox", 16, INK, "bold"), ("", 8, INK, "normal"),
             ("intro", 12, MUTED, "normal"), ("frames of our own", 16, INK, "bold"), ("", 8, INK, "normal"),
             ("lettering", 12, MUTED, "normal"), ("DejaVu fonts", 16, INK, "bold"), ("", 8, INK, "normal"),
             ("built with", 12, MUTED, "normal"), ("wxWidgets, OpenGL,", 16, INK, "bold"),
             ("OpenAL, Vorbis, FFmpeg", 16, INK, "bold"), ("", 8, INK, "normal"),
             ("thanks to", 12, MUTED, "normal"), ("every player who", 16, INK, "bold"),
             ("slid a row today", 16, INK, "bold"), ("", 30, INK, "normal")]
    body = ""
    y = 40
    for s, size, colour, weight in lines:
        y += size * 1.6
        if s:
            body += text(W / 2, y, s, size, fill=colour, weight=weight, anchor="middle")
    body += yin_yang(W / 2, y + 40, 26)
    # the strip wraps around, so the end leads back to the start
    return svg(W, H, body)


def about_svg():
    W, H = 480, 640
    defs, body = ground(W, H)
    defs += SH
    body += card(30, 30, W - 60, H - 60)
    body += wordmark(W / 2, 120, 58, anchor="middle")
    body += text(W / 2, 152, "a puzzle on a torus", 16, fill=MUTED, anchor="middle")
    pal = [(79, 127, 31), (238, 176, 41), (30, 43, 121), (75, 159, 223), (161, 78, 36), (30, 19, 15)]
    goal = GOALS[5]
    s = 40
    ox, oy = W / 2 - 2.5 * s, 190
    for i in range(5):
        for j in range(5):
            v = goal[i][j]
            x, y = ox + j * s, oy + i * s
            if v == 0:
                body += yin_yang(x + s / 2, y + s / 2, s * 0.36)
            else:
                body += ('<rect x="%g" y="%g" width="%g" height="%g" rx="7" fill="%s"/>'
                         % (x + 3, y + 3, s - 6, s - 6, hexc(pal[v - 1])))
                body += ('<g transform="translate(%g,%g)" fill="#FFFFFF" opacity="0.8">%s</g>'
                         % (x + s / 2, y + s / 2, symbol_path(v, 10)))
    lines = ["Slide the rows and columns of the torus",
             "until every line through the yin-yang",
             "carries a single colour.", "",
             "Pictures, sounds, music and intro were",
             "made for this game from our own recipes.", "",
             "Version 1.0"]
    y = 440
    for ln in lines:
        y += 22
        if ln:
            body += text(W / 2, y, ln, 14, fill=INK if "Version" not in ln else MUTED, anchor="middle")
    return svg(W, H, body, defs)


# ---------------------------------------------------------------- help pages

def wrap(s, size, width, weight="normal"):
    """Lines of s, each no wider than width when drawn at size (measured in the font)."""
    words, lines, cur = s.split(), [], ""
    for w in words:
        cand = (cur + " " + w).strip()
        if textmeasure.width(cand, size, weight) > width and cur:
            lines.append(cur)
            cur = w
        else:
            cur = cand
    if cur:
        lines.append(cur)
    return lines


def help_diagram(kind, x, y, s):
    if kind == "paths":
        goal = GOALS[5]
        pal = [(79, 127, 31), (238, 176, 41), (30, 43, 121), (75, 159, 223), (161, 78, 36), (30, 19, 15)]
        out = ""
        c = s / 5
        for i in range(5):
            for j in range(5):
                v = goal[i][j]
                if v == 0:
                    out += yin_yang(x + j * c + c / 2, y + i * c + c / 2, c * 0.38)
                else:
                    out += ('<rect x="%g" y="%g" width="%g" height="%g" rx="3" fill="%s"/>'
                            % (x + j * c + 1.5, y + i * c + 1.5, c - 3, c - 3, hexc(pal[v - 1])))
        return out
    if kind == "drag":
        c = s / 5
        out = ""
        for j in range(5):
            out += ('<rect x="%g" y="%g" width="%g" height="%g" rx="3" fill="%s"/>'
                    % (x + j * c + 1.5, y + 1.5, c - 3, c - 3, ["#4F7F1F", "#EEB029", "#1E2B79", "#4B9FDF", "#A14E24"][j]))
        out += ('<path d="M%g,%g H%g" stroke="%s" stroke-width="3" marker-end="url(#ah)"/>'
                % (x + c / 2, y + c + 12, x + s - c / 2, WARM))
        return out
    if kind == "types":
        out = ""
        for i, t in enumerate("bfhz"):
            out += type_icon(t, x + s / 8 + i * s / 4, y + 12, 10, TYPE_COLOURS[t])
        return out
    if kind == "hint":
        out = ('<path d="M%g,%g H%g V%g L%g,%g L%g,%g V%g H%g Z" fill="#FFFFFF" stroke="%s" stroke-width="2"/>'
               % (x, y + 8, x + s - 26, y, x + s, y + 14, x + s - 26, y + 28, y + 20, x, INK))
        return out
    return ""


# The help card: text from HELP_TOP down to the footer band, whose corners hold the page
# turning buttons (shown under the pointer) and whose middle holds the footer line.
HELP_TOP = 56
HELP_FOOTER = 34
HELP_SIZE, HELP_LINE, HELP_GAP = 12, 15.5, 6
HELP_MARGIN = 20
HELP_DIAGRAM = 70


def help_pages(L, paras, diagram):
    """Lays a help text out on as many cards as it needs. Returns a list of pages, each a
    list of ("line", x, y, text) and ("bullet", x, y) items, and the page that shows the
    diagram (with the y below which it may go, for the diagrams under the text)."""
    x0, y0, W, H = L["stat:"]
    bottom = H - HELP_FOOTER
    width = W - 2 * HELP_MARGIN
    pages, items, y = [], [], HELP_TOP
    side = HELP_DIAGRAM + 10 if diagram == "paths" else 0
    for p in paras:
        bullet = p.startswith("* ")
        body = p[2:] if bullet else p
        indent = 12 if bullet else 0
        # Beside the corner diagram of the first page the lines are shorter.
        words, lines, yy = body.split(), [], y
        while words:
            room = width - indent - (side if not pages and yy < HELP_TOP - 10 + HELP_DIAGRAM else 0)
            line = wrap(" ".join(words), HELP_SIZE, room)[0]
            lines.append(line)
            words = words[len(line.split()):]
            yy += HELP_LINE
        need = len(lines) * HELP_LINE
        if y + need > bottom and items:
            pages.append(items)
            items, y = [], HELP_TOP
        for k, ln in enumerate(lines):
            if bullet and k == 0:
                items.append(("bullet", HELP_MARGIN + 3, y + 8))
            y += HELP_LINE
            items.append(("line", HELP_MARGIN + indent, y, ln))
        y += HELP_GAP
    pages.append(items)
    return pages, y


def help_page_svg(L, title, items, diagram, page_no, total, end_y, context=False):
    x0, y0, W, H = L["stat:"]
    body = card(1, 1, W - 2, H - 2, shadow=None, fill=CARD, edge=ACCENT)
    defs = ('<marker id="ah" markerWidth="8" markerHeight="8" refX="4" refY="4" orient="auto">'
            '<path d="M0,0 L8,4 L0,8 Z" fill="%s"/></marker>' % WARM)
    body += text(HELP_MARGIN, 34, title, 17, fill=ACCENT, weight="bold")
    if not context:
        body += text(W - 18, 32, "%d / %d" % (page_no, total), 12, fill=MUTED, anchor="end")
    if diagram == "paths":
        body += help_diagram(diagram, W - HELP_MARGIN - HELP_DIAGRAM, HELP_TOP - 10, HELP_DIAGRAM)
    for item in items:
        if item[0] == "bullet":
            body += '<circle cx="%g" cy="%g" r="2.6" fill="%s"/>' % (item[1], item[2], WARM)
        else:
            body += text(item[1], item[2], item[3], HELP_SIZE, fill=INK)
    if diagram in ("drag", "types", "hint") and end_y + 40 < H - HELP_FOOTER:
        body += help_diagram(diagram, W / 2 - 70, end_y + 4, 140)
    # The page turns where the pointer clicks; the card closes when the pointer leaves it.
    footer = ("click a side to turn the page; away: close" if not context
              else "move the pointer away to close")
    body += text(W / 2, H - 12, footer, 12, fill=MUTED, anchor="middle")
    return svg(W, H, body, defs)


def page_button_svg(L, kind):
    x0, y0, W, H = L["stat:"]
    w = W // 5
    if kind == "exit":
        w, h = 64, 64
        body = ('<circle cx="32" cy="32" r="28" fill="%s"/>' % WARM + menu_icon(3, 32, 32, 12, "#FFFFFF"))
        return svg(w, h, orient(body, w, h, "flip"))
    h = H
    left = kind == "prev"
    # The button lights its side of the card faintly and shows its arrow in the footer
    # band's corner, where no text is.
    defs = ('<linearGradient id="pg" x1="%d" y1="0" x2="%d" y2="0">'
            '<stop offset="0" stop-color="%s" stop-opacity="0.16"/>'
            '<stop offset="1" stop-color="%s" stop-opacity="0"/></linearGradient>'
            % (0 if left else 1, 1 if left else 0, ACCENT, ACCENT))
    r = 12
    cx = 8 + r if left else w - 8 - r
    cy = h - HELP_FOOTER / 2 - 1
    d = -1 if left else 1
    body = ('<rect x="0" y="2" width="%g" height="%g" fill="url(#pg)"/>' % (w, h - 4) +
            '<circle cx="%g" cy="%g" r="%g" fill="%s"/>' % (cx, cy, r, ACCENT) +
            '<path d="M%g,%g L%g,%g L%g,%g" fill="none" stroke="#FFFFFF" stroke-width="3.5" '
            'stroke-linecap="round" stroke-linejoin="round"/>'
            % (cx - 3 * d, cy - 6, cx + 3.5 * d, cy, cx - 3 * d, cy + 6))
    return svg(w, h, orient(body, w, h, "flip"), defs)


# ---------------------------------------------------------------- main

def main():
    src, stage, work = sys.argv[1], sys.argv[2], sys.argv[3]
    convert = sys.argv[4] if len(sys.argv) > 4 else "convert"
    R = Renderer(work, convert)
    lay = {n: read_layout(os.path.join(src, "layout", "prozori-shaped-%d.dat" % n)) for n in SIZES}
    cols = {n: read_colours(os.path.join(src, "colours", "boje-%d.dat" % n)) for n in SIZES}
    L5 = lay[5]
    Ls = read_layout(os.path.join(src, "layout", "prozori-start.dat"))
    Le = read_layout(os.path.join(src, "layout", "prozori-end.dat"))

    def out(*p):
        return os.path.join(stage, *p)

    for n in SIZES:
        S = TILE_PX[n]
        d = "DV%d" % n
        R.add(out(d, "t1.png"), cell_svg(S), opaque=True)
        for k in range(1, n + 2):
            R.add(out(d, "%d.png" % k), tile_svg(S, cols[n][k], k))
        R.add(out(d, "yyng.png"), yyng_svg(S))
        for m in range(5):
            R.add(out(d, "mark%d.png" % m), mark_svg(S, m))
        R.add(out(d, "hidden.png"), hidden_svg(S), opaque=True)
        R.add(out(d, "button_over.png"), button_over_svg(S))
        R.add(out(d, "button_selected.png"), button_over_svg(S, selected=True))
        R.add(out(d, "bar.png"), bar_svg())
        R.add(out(d, "background.png"), background_svg(n, lay[n], cols[n]), opaque=True)

    for n in SIZES:
        for t in "bfhz":
            name = "%d%s.png" % (n, {"b": "b", "f": "f", "h": "h" if n == 3 else "H", "z": "z"}[t])
            R.add(out(name), badge_svg((n, t), "single"))
        R.add(out({3: "3T.png", 5: "5t.png", 7: "7T.png"}[n]), badge_svg(n, "size"))
    for t in "bfhz":
        R.add(out("%sT.png" % t), badge_svg(t, "type"))
    R.add(out("3fb.png"), badge_svg((3, "b"), "single"))

    R.add(out("Matrixmenu.png"), matrix_menu_svg(L5))
    R.add(out("menuBG0.png"), menu_svg(L5, False))
    R.add(out("menuBG1.png"), menu_svg(L5, True))
    R.add(out("Stat.png"), stat_svg(L5))
    R.add(out("Stat-Reset.png"), stat_reset_svg(L5))
    R.add(out("Stat-Reset-Confirm.png"), stat_reset_confirm_svg(L5))
    R.add(out("Bonus.png"), bonus_svg(L5, "SOLVED!", "click to play on"))
    R.add(out("Tour-Bonus.png"), bonus_svg(L5, "SERIES GAME WON", "click for the next one"))
    R.add(out("Tour-Bonus-Total.png"), bonus_svg(L5, "SERIES COMPLETE", "totals of the series"))
    R.add(out("hintBG.png"), hintbg_svg(L5))
    R.add(out("hint-schedule.png"), icon_svg("schedule"))
    R.add(out("hint-Success.png"), icon_svg("success"))
    R.add(out("hint-selected.png"), round_button_svg("hint", True))
    R.add(out("hint-over.png"), round_button_svg("hint", True))
    R.add(out("undo0.png"), svg(112, 112, orient(strip(round_button_svg("undo", False)), 112, 112, "flip")))
    R.add(out("undo1.png"), svg(112, 112, orient(strip(round_button_svg("undo", True)), 112, 112, "flip")))
    R.add(out("redo0.png"), svg(112, 112, orient(strip(round_button_svg("redo", False)), 112, 112, "flip")))
    R.add(out("redo1.png"), svg(112, 112, orient(strip(round_button_svg("redo", True)), 112, 112, "flip")))
    R.add(out("hintarrow.png"), hint_arrow_svg())
    R.add(out("cross.png"), cross_svg())
    R.add(out("hint-yy-double.png"), yy_hint_svg("double"))
    R.add(out("hint-yy-click.png"), yy_hint_svg("click"))
    R.add(out("Eq0.png"), eq_svg(False, True))
    R.add(out("Eq1.png"), eq_svg(False, False))
    R.add(out("ZenEq0.png"), eq_svg(True, True))
    R.add(out("ZenEq1.png"), eq_svg(True, False))
    R.add(out("CheckBoxOn.png"), checkbox_svg("on"))
    R.add(out("CheckBoxOver.png"), checkbox_svg("over"))
    R.add(out("CheckBoxOnOff.png"), checkbox_svg("both"))
    R.add(out("SETUP.png"), setup_svg(L5))
    R.add(out("Font.png"), font_svg())

    R.add(out("DV-start.png"), torus_logo_svg("start"), opaque=True)
    R.add(out("DV-end.png"), torus_logo_svg("end"), opaque=True)
    R.add(out("WELCOME.png"), welcome_svg(Ls), opaque=True)
    R.add(out("START.png"), start_screen_svg(Ls), opaque=True)
    R.add(out("EXIT.png"), exit_svg(Le), opaque=True)
    for name, key, label, hot in (("NewGame.png", "new_game:", "NEW GAME", False),
                                  ("NewGameOver.png", "new_game:", "NEW GAME", True),
                                  ("LastGame.png", "last_game:", "LAST GAME", False),
                                  ("LastGameOver.png", "last_game:", "LAST GAME", True)):
        R.add(out(name), pill_svg(Ls[key][2], Ls[key][3], label, hot))
    for name, key, label, hot in (("www.png", "www:", "WEB PAGE", False), ("wwwOver.png", "www:", "WEB PAGE", True),
                                  ("Friend.png", "friend:", "TELL A FRIEND", False),
                                  ("FriendOver.png", "friend:", "TELL A FRIEND", True)):
        R.add(out(name), pill_svg(Le[key][2], Le[key][3], label, hot))
    R.add(out("Credits.png"), credits_svg())
    R.add(os.path.join(os.path.dirname(stage), "about.png"), about_svg())

    # A text longer than its card goes on over as many cards as it needs.
    cards = []
    for stem, title, paras, diagram in pages.GENERAL:
        laid, end_y = help_pages(L5, paras, diagram)
        for k, items in enumerate(laid):
            last = k == len(laid) - 1
            cards.append((title if k == 0 else title + " (more)", items,
                          diagram if (k == 0 and diagram == "paths") or (last and diagram != "paths") else None,
                          end_y if last else 0))
    # Every card must be in the data's lists, or the game checks, packs magnified and
    # turns to fewer pages than the help has.
    for listing in ("filelist.txt", "pictures.txt"):
        with open(os.path.join(src, listing)) as f:
            text = f.read().lower()
        for i in range(1, len(cards) + 1):
            if "help/generalhelp/help%d.png" % i not in text:
                sys.exit("make_art: the help has %d pages; %s lacks Help%d.png" % (len(cards), listing, i))
    for i, (title, items, diagram, end_y) in enumerate(cards, 1):
        R.add(out("HELP", "GeneralHelp", "Help%d.png" % i),
              help_page_svg(L5, title, items, diagram, i, len(cards), end_y))
    stem, title, paras, diagram = pages.CONTEXT[0]
    laid, end_y = help_pages(L5, paras, diagram)
    assert len(laid) == 1, "the quick help must fit one card"
    R.add(out("HELP", "ContextHelp", "Help51.png"),
          help_page_svg(L5, title, laid[0], diagram, 1, 1, end_y, context=True))
    for folder in ("GeneralHelp", "ContextHelp"):
        R.add(out("HELP", folder, "Prev.png"), page_button_svg(L5, "prev"))
        R.add(out("HELP", folder, "Next.png"), page_button_svg(L5, "next"))
        R.add(out("HELP", folder, "Exit.png"), page_button_svg(L5, "exit"))
    R.run()


def strip(svg_text):
    """The drawing inside an <svg> element, for re-wrapping with another orientation."""
    start = svg_text.index("</defs>") + len("</defs>")
    return svg_text[start:svg_text.rindex("</svg>")]


if __name__ == "__main__":
    main()
