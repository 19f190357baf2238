#!/usr/bin/env python3
"""Every text a player reads stays in its place. For each card, page and screen picture
of the game data, and each window scale (1, 1.5, 2 and the fit of a 1024 x 600 screen):
- every line of text drawn into the picture lies inside the picture;
- no two texts overlap, and no text lies under a field, box or button that the game
  draws over the picture;
- the game's own text fields (clock, counters, name, messages) fit their longest text at
  full height, by the rule the game draws them with (each character half as wide as the
  field is high), so the game never has to shrink them;
- no text is smaller than MIN_PIXELS on the smallest screen.
The boxes are measured from the drawings the pictures are rendered from, with the widths
of the font itself.

Usage: text_fit_test.py ART_WORK_DIR DATA_SOURCE_DIR"""

import glob
import os
import re
import sys
import xml.etree.ElementTree as ET

DATA = sys.argv[2]
sys.path.insert(0, os.path.join(DATA, "tools"))
import dravo_common  # noqa: E402
import textmeasure  # noqa: E402

WORK = sys.argv[1]
NS = "{http://www.w3.org/2000/svg}"
# 1024 x 600 less a window caption: the game shrinks to fit it.
SMALL = min(1024 / 1000, (600 - 30) / 700)
SCALES = (("1", 1.0), ("1.5", 1.5), ("2", 2.0), ("1024x600", SMALL))
MIN_PIXELS = 9.7
# The longest text of each field the game writes into (characters).
FIELD_TEXT = {
    "time:": "00:00:00", "moves:": "99999", "points:": "99999",
    "stat_game_name:": "TOUR/BASIC/DV5/", "stat_win_no:": "99999", "stat_loss_no:": "99999",
    "stat_best_win:": "99999", "stat_average_win:": "99999",
    "bonus_basic:": "9999", "bonus_time:": "9999", "bonus_moves:": "9999", "bonus_total:": "99999",
    "name:": "WWWWWWWW_", "start-message:": "NO SAVED GAME FOR WWWWWWWW",
    "end-message:": "NO MAIL PROGRAM TO OPEN IT",
    "name_message:": "ONLY LETTERS A-Z AND DIGITS", "setup-scale-value:": "1.5", "series:": "GAME 4 OF 4",
}


def parse_transform(t):
    """(a, b, c, d, e, f) of the transforms the pictures use: matrix and translate."""
    m = (1, 0, 0, 1, 0, 0)
    for kind, args in re.findall(r"(matrix|translate)\(([^)]*)\)", t or ""):
        v = [float(x) for x in re.split(r"[ ,]+", args.strip())]
        n = tuple(v) if kind == "matrix" else (1, 0, 0, 1, v[0], v[1] if len(v) > 1 else 0)
        m = compose(m, n)
    return m


def compose(m, n):
    a, b, c, d, e, f = m
    a2, b2, c2, d2, e2, f2 = n
    return (a * a2 + c * b2, b * a2 + d * b2, a * c2 + c * d2, b * c2 + d * d2,
            a * e2 + c * f2 + e, b * e2 + d * f2 + f)


def apply(m, box):
    a, b, c, d, e, f = m
    xs, ys = [], []
    for x in (box[0], box[2]):
        for y in (box[1], box[3]):
            xs.append(a * x + c * y + e)
            ys.append(b * x + d * y + f)
    return (min(xs), min(ys), max(xs), max(ys))


def drawing(path):
    """Size of the picture and its texts as (box, text, size) and circles as boxes."""
    root = ET.parse(path).getroot()
    w, h = float(root.get("width")), float(root.get("height"))
    vb = [float(v) for v in root.get("viewBox").split()]
    view = (w / vb[2], 0, 0, h / vb[3], -vb[0] * w / vb[2], -vb[1] * h / vb[3])
    texts, circles = [], []

    def walk(el, m):
        t = parse_transform(el.get("transform"))
        # Pictures stored upside down for the GL upload are seen the right way up.
        if not (t[0] == 1 and t[1] == 0 and t[2] == 0 and t[3] == -1 and t[4] == 0):
            m = compose(m, t)
        tag = el.tag.replace(NS, "")
        if tag == "text":
            s = "".join(el.itertext())
            size = float(el.get("font-size"))
            box = textmeasure.box(float(el.get("x")), float(el.get("y")), s, size,
                                  el.get("text-anchor", "start"), el.get("font-weight", "normal"),
                                  el.get("font-family", dravo_common.FONT),
                                  float(el.get("letter-spacing", "0")))
            texts.append((apply(m, box), s, size * abs(m[3])))
            return
        if tag == "circle":
            cx, cy, r = (float(el.get(k)) for k in ("cx", "cy", "r"))
            circles.append(apply(m, (cx - r, cy - r, cx + r, cy + r)))
        for child in el:
            walk(child, m)

    walk(root, view)
    return w, h, texts, circles


def rect(r):
    x, y, w, h = r
    return (x, y, x + w, y + h)


def scaled_rect(r, s):
    # As the game scales a layout rectangle: each edge rounded.
    return tuple(round(v * s) for v in r)


def overlap(a, b, slack=0.5):
    return (min(a[2], b[2]) - max(a[0], b[0]) > slack and
            min(a[3], b[3]) - max(a[1], b[1]) > slack)


def layout(name):
    return dravo_common.read_layout(os.path.join(DATA, "layout", name))


def picture(stem):
    path = os.path.join(WORK, stem.replace("/", "_") + ".svg")
    if not os.path.exists(path):
        raise FileNotFoundError(path)
    return path


def cases():
    """(name, drawing, overlays, fields, advance): overlays are boxes the game draws over
    the picture; fields are (key, box) of its own text; advance is how wide one character
    of a field's text is per pixel of the field's height."""
    out = []
    for n in (3, 5, 7):
        L = layout("prozori-shaped-%d.dat" % n)
        fields = [(k, rect(L[k])) for k in ("time:", "moves:", "points:", "series:")]
        out.append(("DV%d/background" % n, picture("stage/DV%d/background.png" % n),
                    [rect(L["frame:"])], fields, 0.5))
    L = layout("prozori-shaped-5.dat")

    def rel(key, panel):
        x, y, w, h = L[key]
        return (x, y, x + w, y + h)
    setup = [rel(k, "setup:") for k in L if k.startswith("setup-")]
    # The scale box shows its value half the box high, inside the box's frame.
    bx, by, bw, bh = L["setup-scale:"]
    scale_value = (bx + 2, by + (bh - bh // 2) / 2, bx + bw - 2, by + (bh - bh // 2) / 2 + bh // 2)
    out.append(("setup", picture("stage/SETUP.png"), setup,
                [("setup-scale-value:", scale_value)], 0.5))
    stat = [(k, rel(k, "stat:")) for k in ("stat_game_name:", "stat_win_no:", "stat_loss_no:",
                                           "stat_best_win:", "stat_average_win:")]
    # (The reset button's label is part of the card: the button only lights it.)
    out.append(("statistics", picture("stage/Stat.png"), [], stat, 0.5))
    for stem in ("Stat-Reset", "Stat-Reset-Confirm"):
        out.append((stem, picture("stage/%s.png" % stem), [], [], 0.5))
    # The game choices and the menu: their labels are part of the pictures.
    mx, my, _, _ = L["matrix_menu:"]
    choices = [(x - mx, y - my, x - mx + w, y - my + h) for k, (x, y, w, h) in L.items()
               if re.match(r"(dv_?\d|basic|fixedyy|hiddenpath|zen)", k)]
    out.append(("game choices", picture("stage/Matrixmenu.png"), choices, [], 0.5))
    # The board's win overlays, over the whole board.
    for stem in ("Eq0", "Eq1", "ZenEq0", "ZenEq1"):
        out.append((stem, picture("stage/%s.png" % stem), [], [], 0.5))
    for stem in ("menuBG0", "menuBG1"):
        out.append((stem, picture("stage/%s.png" % stem), [], [], 0.5))
    bonus = [(k, rel(k, "bonus:")) for k in ("bonus_basic:", "bonus_time:", "bonus_moves:",
                                             "bonus_total:")]
    for stem in ("Bonus", "Tour-Bonus", "Tour-Bonus-Total"):
        out.append((stem, picture("stage/%s.png" % stem), [], bonus, 0.5))
    out.append(("hint card", picture("stage/hintBG.png"),
                [rel("hint_win_matrix:", "hint_win:"), rel("hint_win_monitor:", "hint_win:")], [], 0.5))
    # The help pages: the page buttons show their arrows over the card's two side fifths.
    sx, sy, sw, sh = L["stat:"]
    fifth = sw // 5
    arrows = []
    for folder in ("GeneralHelp", "ContextHelp"):
        for kind, dx in (("Prev", 0), ("Next", 4 * fifth)):
            path = os.path.join(WORK, "stage_HELP_%s_%s.png.svg" % (folder, kind))
            if os.path.exists(path):
                bw, bh, _, circles = drawing(path)
                # Stretched over the fifth of the card.
                arrows += [(c[0] * fifth / bw + dx, c[1] * sh / bh, c[2] * fifth / bw + dx,
                            c[3] * sh / bh) for c in circles]
    for path in sorted(glob.glob(os.path.join(WORK, "stage_HELP_*_Help*.png.svg"))):
        out.append((os.path.basename(path)[6:-8], path, arrows, [], 0.5))
    # The start and closing screens: the canvas stretches its text sideways by its shape.
    S = layout("prozori-start.dat")
    aspect = S["size:"][2] / S["size:"][3]
    out.append(("start", picture("stage/START.png"),
                [rect(S["new_game:"]), rect(S["last_game:"])],
                [("name:", rect(S["name:"])), ("name_message:", rect(S["name_message:"])),
                 ("start-message:", rect(S["message:"]))], 0.5 * aspect))
    E = layout("prozori-end.dat")
    out.append(("closing", picture("stage/EXIT.png"),
                [rect(E["www:"]), rect(E["friend:"]), rect(E["credits:"])],
                [("end-message:", rect(E["message:"]))], 0.5 * aspect))
    return out


def check(name, path, overlays, fields, advance):
    w, h, texts, _ = drawing(path)
    faults = []
    for label, s in SCALES:
        where = "%s at scale %s" % (name, label)
        boxes = [(tuple(v * s for v in b), t, size * s) for b, t, size in texts]
        covers = [(scaled_rect(o, s), "a box or button") for o in overlays]
        own = []
        for key, f in fields:
            fr = scaled_rect(f, s)
            text = FIELD_TEXT[key]
            need = len(text) * advance * (fr[3] - fr[1])
            if need > fr[2] - fr[0] + 0.5:
                faults.append("%s: field %s is %d px wide, '%s' needs %.0f" %
                              (where, key, fr[2] - fr[0], text, need))
            own.append((fr, "field " + key))
        for b, t, size in boxes:
            if b[0] < -1 or b[1] < -1 or b[2] > w * s + 1 or b[3] > h * s + 1:
                faults.append("%s: '%s' leaves the picture %s" % (where, t, tuple(round(v) for v in b)))
            if label == "1024x600" and size < MIN_PIXELS:
                faults.append("%s: '%s' is only %.1f px high" % (where, t, size))
            for o, what in covers + own:
                if overlap(b, o):
                    faults.append("%s: '%s' lies under %s %s" % (where, t, what, o))
        for i in range(len(boxes)):
            for j in range(i + 1, len(boxes)):
                if overlap(boxes[i][0], boxes[j][0]):
                    faults.append("%s: '%s' overlaps '%s'" % (where, boxes[i][1], boxes[j][1]))
        for i in range(len(own)):
            for j in range(i + 1, len(own)):
                if overlap(own[i][0], own[j][0]):
                    faults.append("%s: %s overlaps %s" % (where, own[i][1], own[j][1]))
    return faults


def main():
    faults = []
    checked = 0
    for case in cases():
        faults += check(*case)
        checked += 1
    for f in faults:
        print("FAIL", f)
    print("%d pictures at %d scales, %d faults" % (checked, len(SCALES), len(faults)))
    return 1 if faults or checked < 15 else 0


if __name__ == "__main__":
    sys.exit(main())
