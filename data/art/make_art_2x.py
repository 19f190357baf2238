#!/usr/bin/env python3
"""Draws the pictures that the picture table marks for it again at twice their size,
from the SVG drawings make_art.py left in its work folder, as NAME@2x.png beside each
picture. Screens that show the game magnified take these; the usual pictures are left
as they are.

A drawing that has not changed since its last double-size render is not rendered
again, so an edit of one picture renders one picture.

Usage: make_art_2x.py STAGE_DIR WORK_DIR PICTURE_TABLE [CONVERT]"""

import concurrent.futures
import hashlib
import os
import sys

sys.dont_write_bytecode = True  # keep the source folder clean
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools"))

from dravo_common import read_picture_table, render_svg, svg_source  # noqa: E402

SIZE_FOLDERS = ("DV3", "DV5", "DV7")


def double_name(path):
    stem, ext = os.path.splitext(path)
    return stem + "@2x" + ext


def find_nocase(folder, name):
    """The staged file that the game finds under name (without regard to case)."""
    parts = name.split("/")
    for part in parts:
        if not os.path.isdir(folder):
            return None
        match = [e for e in os.listdir(folder) if e.lower() == part.lower()]
        if not match:
            return None
        folder = os.path.join(folder, match[0])
    return folder


def jobs_for(stage, table):
    jobs = []
    for row in table:
        if not row["double"]:
            continue
        if row["folder"] == "root":
            found = [find_nocase(stage, row["name"])]
        elif row["folder"] == "size":
            found = [find_nocase(os.path.join(stage, d), row["name"]) for d in SIZE_FOLDERS]
        else:  # the tiles of every size: 1.png, 2.png, ... while they last
            found = []
            for d in SIZE_FOLDERS:
                k = 1
                while True:
                    f = find_nocase(os.path.join(stage, d), "%d.png" % k)
                    if f is None:
                        break
                    found.append(f)
                    k += 1
        for png in found:
            if png is None:
                sys.exit("make_art_2x: %s (%s) was not drawn" % (row["name"], row["folder"]))
            jobs.append((png, row["format"] == "RGB"))
    return jobs


def main():
    stage, work, table_path = sys.argv[1:4]
    convert = sys.argv[4] if len(sys.argv) > 4 else "convert"
    table = read_picture_table(table_path)

    def render(job):
        png, opaque = job
        src = svg_source(work, png)
        if not os.path.isfile(src):
            sys.exit("make_art_2x: no drawing for " + png)
        out = double_name(png)
        with open(src, "rb") as f:
            digest = hashlib.sha256(f.read() + (b"opaque" if opaque else b"")).hexdigest()
        mark = src + ".2x"
        if os.path.isfile(out) and os.path.isfile(mark):
            with open(mark) as f:
                if f.read() == digest:
                    return
        render_svg(src, out, opaque, convert, zoom=2)
        with open(mark, "w") as f:
            f.write(digest)

    with concurrent.futures.ThreadPoolExecutor(max(2, os.cpu_count() or 2)) as pool:
        for _ in pool.map(render, jobs_for(stage, table)):
            pass


if __name__ == "__main__":
    main()
