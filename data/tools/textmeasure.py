"""Widths of text in the game's lettering (DejaVu), read from the font files themselves,
so that pictures can lay their text out to fit (wrap, or go on to another page) and the
checks of the data can tell when a text leaves its place. Kerning is left out: it only
ever narrows a line of DejaVu a little."""

import os
import struct

FONT_DIRS = ("/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu")
FILES = {
    ("DejaVu Sans", "normal"): "DejaVuSans.ttf",
    ("DejaVu Sans", "bold"): "DejaVuSans-Bold.ttf",
    ("DejaVu Sans Condensed", "normal"): "DejaVuSansCondensed.ttf",
    ("DejaVu Sans Condensed", "bold"): "DejaVuSansCondensed-Bold.ttf",
    ("DejaVu Sans Mono", "normal"): "DejaVuSansMono.ttf",
    ("DejaVu Sans Mono", "bold"): "DejaVuSansMono-Bold.ttf",
}
# Above and below the baseline, in ems: capitals and ascenders, descenders.
ASCENT = 0.76
DESCENT = 0.24
DESCENDERS = set("gjpqyQ,;()[]{}|_@/$\u00a9")

_fonts = {}


class _Font:
    def __init__(self, path):
        with open(path, "rb") as f:
            data = f.read()
        count = struct.unpack(">H", data[4:6])[0]
        tables = {}
        for i in range(count):
            tag, _, offset, length = struct.unpack(">4sIII", data[12 + 16 * i:28 + 16 * i])
            tables[tag.decode("latin-1")] = (offset, length)
        self.units = struct.unpack(">H", data[tables["head"][0] + 18:tables["head"][0] + 20])[0]
        hhea = tables["hhea"][0]
        metrics = struct.unpack(">H", data[hhea + 34:hhea + 36])[0]
        hmtx = tables["hmtx"][0]
        self.advances = [struct.unpack(">H", data[hmtx + 4 * i:hmtx + 4 * i + 2])[0] for i in range(metrics)]
        self.cmap = self._cmap(data, tables["cmap"][0])

    @staticmethod
    def _cmap(data, base):
        count = struct.unpack(">H", data[base + 2:base + 4])[0]
        for i in range(count):
            platform, encoding, offset = struct.unpack(">HHI", data[base + 4 + 8 * i:base + 12 + 8 * i])
            sub = base + offset
            if struct.unpack(">H", data[sub:sub + 2])[0] == 4 and platform in (0, 3):
                return _Font._format4(data, sub)
        return {}

    @staticmethod
    def _format4(data, sub):
        segs = struct.unpack(">H", data[sub + 6:sub + 8])[0] // 2
        ends = struct.unpack(">%dH" % segs, data[sub + 14:sub + 14 + 2 * segs])
        p = sub + 16 + 2 * segs
        starts = struct.unpack(">%dH" % segs, data[p:p + 2 * segs])
        deltas = struct.unpack(">%dh" % segs, data[p + 2 * segs:p + 4 * segs])
        ranges_at = p + 4 * segs
        ranges = struct.unpack(">%dH" % segs, data[ranges_at:ranges_at + 2 * segs])
        cmap = {}
        for i in range(segs):
            for c in range(starts[i], ends[i] + 1):
                if c == 0xFFFF:
                    continue
                if ranges[i] == 0:
                    g = (c + deltas[i]) & 0xFFFF
                else:
                    at = ranges_at + 2 * i + ranges[i] + 2 * (c - starts[i])
                    g = struct.unpack(">H", data[at:at + 2])[0]
                    if g:
                        g = (g + deltas[i]) & 0xFFFF
                cmap[c] = g
        return cmap

    def advance(self, ch):
        g = self.cmap.get(ord(ch), 0)
        return self.advances[min(g, len(self.advances) - 1)] / self.units


def _font(family, weight):
    key = (family, "bold" if weight in ("bold", "700", "800", "900") else "normal")
    if key not in _fonts:
        name = FILES.get(key, FILES[("DejaVu Sans", key[1])])
        for d in FONT_DIRS:
            path = os.path.join(d, name)
            if os.path.exists(path):
                _fonts[key] = _Font(path)
                break
        else:
            raise FileNotFoundError(name)
    return _fonts[key]


def width(s, size, weight="normal", family="DejaVu Sans", spacing=0.0):
    """How wide the text is drawn, in the units of size."""
    f = _font(family, weight)
    return sum(f.advance(ch) for ch in s) * size + spacing * len(s)


def box(x, y, s, size, anchor="start", weight="normal", family="DejaVu Sans", spacing=0.0):
    """(left, top, right, bottom) of a line of text whose baseline starts (or centres, or
    ends, by anchor) at (x, y)."""
    w = width(s, size, weight, family, spacing)
    left = x - (w / 2 if anchor == "middle" else w if anchor == "end" else 0)
    # A line with no descender ends on its baseline.
    descent = DESCENT if any(c in DESCENDERS for c in s) else 0.02
    return (left, y - ASCENT * size, left + w, y + descent * size)
