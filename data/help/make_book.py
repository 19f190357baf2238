#!/usr/bin/env python3
"""Writes the HTML help book (a zip with a .hhp project, .hhc contents, .hhk index
and HTML pages) from the same text as the in-game help pages.

Usage: make_book.py STAGE_DIR OUT.htb"""

import html
import os
import sys

sys.dont_write_bytecode = True  # keep the source folder clean
import zipfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import pages  # noqa: E402

STAMP = (1980, 1, 1, 0, 0, 0)
STYLE = ('<body bgcolor="#FBF9F5" text="#2F3A40" link="#2C7A7B">')
PICTURES = {"types": ["5b.png", "5f.png", "5H.png", "5z.png"], "goal": ["DV5/yyng.png"],
            "scoring": ["5t.png", "bT.png"]}
KEYWORDS = {
    "goal": ["torus", "yin-yang", "path", "goal", "win"],
    "moves": ["drag", "row", "column", "whole torus", "path move", "double click"],
    "types": ["BASIC", "FIXED", "HIDDEN", "ZEN", "board size"],
    "screen": ["lights", "progress bar", "clock", "moves", "points", "game card", "menu"],
    "hints": ["hint", "automatic hint", "undo", "redo", "arrow", "cross"],
    "scoring": ["points", "bonus", "statistics", "tournament", "series"],
    "setup": ["setup", "sound", "full screen", "player name", "last game"],
    "about": ["about"],
}


def page_html(stem, title, paras, prev_stem, next_stem):
    out = ["<html><head><title>%s</title></head>%s" % (html.escape(title), STYLE),
           '<font face="DejaVu Sans"><h2><font color="#2C7A7B">%s</font></h2>' % html.escape(title)]
    in_list = False
    for p in paras:
        if p.startswith("* "):
            if not in_list:
                out.append("<ul>")
                in_list = True
            out.append("<li>%s</li>" % html.escape(p[2:]))
        else:
            if in_list:
                out.append("</ul>")
                in_list = False
            out.append("<p>%s</p>" % html.escape(p))
    if in_list:
        out.append("</ul>")
    for pic in PICTURES.get(stem, []):
        out.append('<img src="pictures/%s" width="72" height="72" alt=""> ' % os.path.basename(pic))
    nav = []
    if prev_stem:
        nav.append('<a href="%s.html">&lt; previous</a>' % prev_stem)
    nav.append('<a href="index.html">contents</a>')
    if next_stem:
        nav.append('<a href="%s.html">next &gt;</a>' % next_stem)
    out.append("<hr><p>%s</p></font></body></html>" % " &middot; ".join(nav))
    return "\n".join(out)


def sitemap_entry(name, local):
    return ('<LI><OBJECT type="text/sitemap"><param name="Name" value="%s">'
            '<param name="Local" value="%s"></OBJECT>' % (html.escape(name, quote=True), local))


def main():
    stage, target = sys.argv[1], sys.argv[2]
    topics = pages.GENERAL + pages.BOOK_EXTRA
    files = {}
    index = ["<html><head><title>Dravo Game Help</title></head>%s" % STYLE,
             '<font face="DejaVu Sans"><h1><font color="#2C7A7B">Dravo Game</font></h1>',
             "<p>Slide the rows and columns of a torus of coloured tiles until every line "
             "through the yin-yang carries one colour.</p><ul>"]
    for i, (stem, title, paras, _) in enumerate(topics):
        prev_stem = topics[i - 1][0] if i else None
        next_stem = topics[i + 1][0] if i + 1 < len(topics) else None
        files[stem + ".html"] = page_html(stem, title, paras, prev_stem, next_stem)
        index.append('<li><a href="%s.html">%s</a></li>' % (stem, html.escape(title)))
    index.append("</ul></font></body></html>")
    files["index.html"] = "\n".join(index)

    hhc = ["<html><body><UL>", sitemap_entry("Dravo Game", "index.html"), "<UL>"]
    hhc += [sitemap_entry(t, s + ".html") for s, t, _, _ in topics]
    hhc += ["</UL></UL></body></html>"]
    files["dvn.hhc"] = "\n".join(hhc)

    hhk = ["<html><body><UL>"]
    for stem, words in sorted(KEYWORDS.items()):
        hhk += [sitemap_entry(w, stem + ".html") for w in words]
    hhk.append("</UL></body></html>")
    files["dvn.hhk"] = "\n".join(hhk)

    pictures = sorted({p for ps in PICTURES.values() for p in ps})
    hhp = ["[OPTIONS]", "Contents file=dvn.hhc", "Index file=dvn.hhk", "Default topic=index.html",
           "Title=Dravo Game Help", "Charset=UTF-8", "", "[FILES]", "index.html"]
    hhp += [s + ".html" for s, _, _, _ in topics]
    files["dvn.hhp"] = "\n".join(hhp) + "\n"

    tmp = target + ".tmp"
    with zipfile.ZipFile(tmp, "w", zipfile.ZIP_DEFLATED) as z:
        for name in ["dvn.hhp", "dvn.hhc", "dvn.hhk"] + sorted(n for n in files if n.endswith(".html")):
            z.writestr(zipfile.ZipInfo(name, STAMP), files[name].encode("utf-8"), zipfile.ZIP_DEFLATED)
        for p in pictures:
            with open(os.path.join(stage, p), "rb") as f:
                z.writestr(zipfile.ZipInfo("pictures/" + os.path.basename(p), STAMP), f.read())
    os.replace(tmp, target)


if __name__ == "__main__":
    main()
