#!/usr/bin/env python3
"""Renders the intro video from frames of our own: tiles gather into a 5 x 5
torus, a row and a column slide round with wrap-around, the paths light up,
and the picture settles into the opening screen.

The screen design is 1000 x 700; frames are squeezed to 512 x 512 because the
game stretches the video over the whole opening screen.

Usage: make_intro.py SOURCE_DATA_DIR OUT.avi WORK_DIR [FFMPEG]"""

import concurrent.futures
import math
import os
import subprocess
import sys

sys.dont_write_bytecode = True  # keep the source folder clean

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools"))
from dravo_common import (read_layout, read_colours, svg, text, hexc, INK, PAPER, PAPER_DARK, CARD,  # noqa: E402
                          MUTED, luminance)
import make_art  # noqa: E402

FPS = 16
SECONDS = 6.25
W, H = 1000, 700


def ease(x):
    x = min(1.0, max(0.0, x))
    return x * x * (3 - 2 * x)


def lerp(a, b, t):
    return a + (b - a) * t


def frame_svg(t, L, colours):
    goal = make_art.GOALS[5]
    tx, ty, tw, th = L["torus:"]
    # light ground fades in over the dark one at the end
    settle = ease((t - 4.4) / 1.6)
    body = '<rect width="%d" height="%d" fill="%s"/>' % (W, H, INK)
    defs, ground = make_art.ground(W, H)
    body += '<g opacity="%g">%s</g>' % (settle, ground)
    # the board: centred and large at first, then moving into the logo's place
    size0, x0, y0 = 420, (W - 420) / 2, (H - 420) / 2 + 10
    size = lerp(size0, tw, settle)
    bx, by = lerp(x0, tx, settle), lerp(y0, ty, settle)
    c = size / 5
    slide_row = ease((t - 2.0) / 0.8)          # row 1 slides right by one cell
    slide_col = ease((t - 2.9) / 0.8)          # column 3 slides down by one cell
    glow = max(0.0, math.sin(math.pi * min(1.0, max(0.0, (t - 3.7) / 1.0))))
    inner = ""
    for r in range(5):
        for col in range(5):
            v = goal[r][col]
            # tiles pop in one after another
            appear = ease((t - 0.25 - 0.05 * (r * 5 + col)) / 0.35)
            if appear <= 0:
                continue
            for wrap in (-1, 0):
                dx = dy = 0.0
                if r == 1 and v != 0:
                    dx = (slide_row + wrap) * c
                elif col == 3 and v != 0:
                    dy = (slide_col + wrap) * c
                elif wrap:
                    continue
                x = col * c + dx
                y = r * c + dy
                if x < -c + 0.5 or y < -c + 0.5 or x > 5 * c - 0.5 or y > 5 * c - 0.5:
                    continue
                s = appear * (c - 6)
                cx, cy = x + c / 2, y + c / 2
                if v == 0:
                    inner += '<circle cx="%g" cy="%g" r="%g" fill="#FFFFFF"/>' % (cx, cy, s * 0.47)
                    inner += make_art.yin_yang(cx, cy, s * 0.42)
                    continue
                rgb = colours[v]
                inner += ('<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s"/>'
                          % (cx - s / 2, cy - s / 2, s, s, s * 0.18, hexc(rgb)))
                sym = "#263238" if luminance(rgb) > 150 else "#FFFFFF"
                inner += ('<g transform="translate(%g,%g)" fill="%s" opacity="0.85">%s</g>'
                          % (cx, cy, sym, make_art.symbol_path(v, s * 0.3)))
    # the torus wraps: clip the sliding copies to the board
    defs += '<clipPath id="bd"><rect x="0" y="0" width="%g" height="%g"/></clipPath>' % (5 * c, 5 * c)
    body += ('<g transform="translate(%g,%g)"><rect x="-8" y="-8" width="%g" height="%g" rx="12" fill="%s" '
             'fill-opacity="%g"/><g clip-path="url(#bd)">%s</g>' % (bx, by, 5 * c + 16, 5 * c + 16, "#3C4A50",
                                                                   0.9 * (1 - settle), inner))
    if glow > 0:
        body += ('<rect x="-6" y="-6" width="%g" height="%g" rx="12" fill="none" stroke="#FFFFFF" '
                 'stroke-width="4" stroke-opacity="%g"/>' % (5 * c + 12, 5 * c + 12, glow))
    body += '</g>'
    # the name of the game
    title = ease((t - 1.2) / 1.0)
    if settle < 0.5:
        body += '<g opacity="%g">%s</g>' % (title * (1 - 2 * settle),
                                             make_art.wordmark(W / 2, 96, 64, "#FFFFFF", anchor="middle"))
        body += text(W / 2, 660, "a puzzle on a torus", 20, fill="#C9D3D6", anchor="middle",
                     opacity=ease((t - 2.2) / 0.8) * (1 - 2 * settle))
    else:
        body += '<g opacity="%g">%s</g>' % (2 * settle - 1, make_art.wordmark(90, 118, 64, INK))
        body += text(92, 146, "a puzzle on a torus", 18, fill=MUTED, opacity=2 * settle - 1)
    return svg(512, 512, body, defs, view=(0, 0, W, H), aspect="none")


def main():
    src, out, work = sys.argv[1], sys.argv[2], sys.argv[3]
    ffmpeg = sys.argv[4] if len(sys.argv) > 4 else "ffmpeg"
    os.makedirs(work, exist_ok=True)
    L = read_layout(os.path.join(src, "layout", "prozori-start.dat"))
    colours = read_colours(os.path.join(src, "colours", "boje-5.dat"))
    count = int(FPS * SECONDS)

    def render(i):
        name = os.path.join(work, "f%03d" % i)
        with open(name + ".svg", "w") as f:
            f.write(frame_svg(i / FPS, L, colours))
        subprocess.run(["rsvg-convert", "-o", name + ".png", name + ".svg"], check=True)

    with concurrent.futures.ThreadPoolExecutor(2) as pool:
        list(pool.map(render, range(count)))
    subprocess.run([ffmpeg, "-v", "error", "-y", "-framerate", str(FPS), "-i", os.path.join(work, "f%03d.png"),
                    "-c:v", "mpeg4", "-q:v", "3", "-pix_fmt", "yuv420p", "-fflags", "+bitexact",
                    "-flags:v", "+bitexact", out], check=True)


if __name__ == "__main__":
    main()
