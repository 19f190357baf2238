"""Shared helpers of the data build: layout and colour readers, the palette,
SVG assembly and rendering through rsvg-convert."""

import os
import re
import subprocess
import concurrent.futures

# One calm palette for every screen.
PAPER = "#EEE8DF"      # window ground
PAPER_DARK = "#E2DACE"
CARD = "#FBF9F5"       # cards and panels
CARD_EDGE = "#D9D0C3"
INK = "#2F3A40"        # titles and labels
MUTED = "#7C878C"      # captions
ACCENT = "#2C7A7B"     # deep teal
ACCENT_LIGHT = "#CFE5E2"
WARM = "#E07A5F"       # coral, used sparingly
GOLD = "#D4A24C"
FONT = "DejaVu Sans"
FONT_CONDENSED = "DejaVu Sans Condensed"

TYPE_COLOURS = {"b": "#2C7A7B", "f": "#C98A2B", "h": "#7B5EA7", "z": "#5E8C61"}
TYPE_NAMES = {"b": "BASIC", "f": "FIXED", "h": "HIDDEN", "z": "ZEN"}


def read_layout(path):
    """Key -> (x, y, w, h); the file gives top, left, height, width."""
    rects = {}
    with open(path, encoding="latin-1") as f:
        for line in f:
            line = line.split("#", 1)[0].strip()
            if not line:
                continue
            fields = line.split()
            nums = [int(v) for v in fields[1:5]] + [0] * (4 - len(fields[1:5]))
            top, left, height, width = nums
            rects[fields[0].lower()] = (left, top, width, height)
    return rects


def read_colours(path):
    colours = []
    with open(path) as f:
        for line in f:
            nums = [int(v) for v in line.split("#", 1)[0].split()]
            for i in range(0, len(nums) - 2, 3):
                colours.append(tuple(v & 255 for v in nums[i:i + 3]))
    return colours


def hexc(rgb):
    return "#%02X%02X%02X" % tuple(rgb)


def luminance(rgb):
    r, g, b = rgb
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def mix(rgb, other, t):
    return tuple(int(round(a + (b - a) * t)) for a, b in zip(rgb, other))


def esc(text):
    return (text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;"))


def svg(w, h, body, defs="", view=None, aspect=None):
    vb = view or (0, 0, w, h)
    par = ' preserveAspectRatio="%s"' % aspect if aspect else ""
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" '
            'viewBox="%g %g %g %g"%s><defs>%s</defs>%s</svg>'
            % (w, h, vb[0], vb[1], vb[2], vb[3], par, defs, body))


def text(x, y, s, size, fill=INK, weight="normal", anchor="start", family=FONT,
         spacing=0, opacity=1.0, style=""):
    return ('<text x="%g" y="%g" font-family="%s" font-size="%g" font-weight="%s" '
            'fill="%s" text-anchor="%s" letter-spacing="%g" opacity="%g" %s>%s</text>'
            % (x, y, family, size, weight, fill, anchor, spacing, opacity, style, esc(s)))


def shadow_filter(fid, blur=3, dy=2, opacity=0.25):
    return ('<filter id="%s" x="-20%%" y="-20%%" width="140%%" height="140%%">'
            '<feGaussianBlur in="SourceAlpha" stdDeviation="%g"/>'
            '<feOffset dy="%g" result="o"/>'
            '<feComponentTransfer><feFuncA type="linear" slope="%g"/></feComponentTransfer>'
            '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>'
            % (fid, blur, dy, opacity))


def soft_shadow(x, y, w, h, r, dy=2, spread=5, opacity=0.05):
    """A cheap drop shadow: a few widening translucent outlines (blur filters are slow)."""
    out = ""
    for i in range(1, spread + 1):
        out += ('<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="#000000" fill-opacity="%g"/>'
                % (x - i * 0.6, y + dy - i * 0.6 + i * 0.4, w + i * 1.2, h + i * 1.2, r + i * 0.6, opacity))
    return out


def card(x, y, w, h, r=14, fill=CARD, edge=CARD_EDGE, shadow="sh"):
    out = soft_shadow(x, y, w, h, r) if shadow else ""
    return out + ('<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s" stroke="%s" '
                  'stroke-width="1"/>' % (x, y, w, h, r, fill, edge))


def orient(body, w, h, how):
    """Wraps a drawing so that the stored picture comes out as the program needs it.
    'flip': mirrored top to bottom; 'transpose': rows become columns (square only)."""
    if how == "flip":
        return '<g transform="matrix(1,0,0,-1,0,%g)">%s</g>' % (h, body)
    if how == "transpose":
        assert w == h
        return '<g transform="matrix(0,1,1,0,0,0)">%s</g>' % body
    return body


def svg_source(work_dir, out_png):
    """Where the Renderer keeps the drawing of a picture (for renders at other sizes)."""
    name = re.sub(r"[^A-Za-z0-9_.-]", "_", os.path.relpath(out_png, os.path.dirname(work_dir)))
    return os.path.join(work_dir, name + ".svg")


def render_svg(src, out_png, opaque, convert="convert", zoom=1):
    """Renders an SVG file to PNG, zoom times its own size."""
    size = ["-z", str(zoom)] if zoom != 1 else []
    if opaque:
        tmp = src + (".png" if zoom == 1 else ".%dx.png" % zoom)
        subprocess.run(["rsvg-convert"] + size + ["-o", tmp, src], check=True)
        # Pictures drawn without alpha are stored as plain RGB.
        subprocess.run([convert, tmp, "-background", PAPER, "-alpha", "remove",
                        "-alpha", "off", "-strip", "-define", "png:color-type=2",
                        "PNG24:" + out_png], check=True)
        os.remove(tmp)
    else:
        subprocess.run(["rsvg-convert"] + size + ["-o", out_png, src], check=True)


def read_picture_table(path):
    """The rows of data/pictures.txt, the one table of the game's pictures."""
    keys = ("name", "folder", "format", "mirror", "group", "upload", "board", "double")
    rows = []
    with open(path) as f:
        for line in f:
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            fields = line.split()
            if len(fields) != len(keys):
                raise ValueError("pictures table: %d fields expected: %s" % (len(keys), line))
            row = dict(zip(keys, fields))
            for k in ("mirror", "double"):
                row[k] = row[k] == "yes"
            rows.append(row)
    return rows


class Renderer:
    """Collects SVG jobs and renders them in parallel (two workers)."""

    def __init__(self, work_dir, convert="convert", jobs=2):
        self.work = work_dir
        self.convert = convert
        self.jobs = jobs
        self.tasks = []
        os.makedirs(work_dir, exist_ok=True)

    def add(self, out_png, svg_text, opaque=False):
        self.tasks.append((out_png, svg_text, opaque))

    def _run(self, task):
        out_png, svg_text, opaque = task
        os.makedirs(os.path.dirname(out_png), exist_ok=True)
        src = svg_source(self.work, out_png)
        with open(src, "w") as f:
            f.write(svg_text)
        render_svg(src, out_png, opaque, self.convert)
        return out_png

    def run(self):
        with concurrent.futures.ThreadPoolExecutor(self.jobs) as pool:
            for _ in pool.map(self._run, self.tasks):
                pass
        self.tasks = []
