"""The help text of Dravo Game. One source for the in-game help pages (pictures)
and the HTML help book. Each page: file stem, title, list of paragraphs, and an
optional diagram drawn on the picture page. A paragraph that starts with "* " is
a bullet."""

GENERAL = [
    ("goal", "The goal", [
        "The board is a torus: a row that leaves on the right comes back on the "
        "left, a column that leaves at the bottom comes back at the top.",
        "One tile is the yin-yang. The straight lines through it, wrapping "
        "around the edges, are the paths: its column, its row and the diagonals "
        "of every slope.",
        "The colour under each tile shows which path it belongs to. The game is "
        "won when every path carries tiles of one colour. Which colour ends on "
        "which path does not matter.",
    ], "paths"),
    ("moves", "Moving tiles", [
        "* Drag a tile sideways to slide its row, up or down to slide its column.",
        "* Drag the yin-yang to move the whole torus: nothing changes but the view.",
        "* Press a tile whose colour already fills a whole path to drag that path "
        "as one piece.",
        "* Double-click the yin-yang to exchange its row with its column.",
        "A marked ring shows the tiles of the colour you hold that already lie "
        "on its path.",
    ], "drag"),
    ("types", "Game types", [
        "* BASIC: the plain game.",
        "* FIXED: the yin-yang is pinned. Its own row and column and the whole "
        "torus cannot be moved.",
        "* HIDDEN: some cells are covered. They keep their place beside the "
        "yin-yang and show only the colour that belongs there.",
        "* ZEN: every path is already one colour, but the colours sit on the "
        "wrong paths. Bring each colour home to the path that shows it.",
        "Boards come in 3 \u00d7 3, 5 \u00d7 5 and 7 \u00d7 7.",
    ], "types"),
    ("screen", "The game screen", [
        "* TO DO, left of the board: the colours still to bring home. DONE, right: "
        "the paths you completed.",
        "* The bar under the board fills as the paths come together.",
        "* Time, moves and points are in the top bar. The clock starts with "
        "your first move.",
        "* Point at the game card to choose a size and a type, or a series.",
        "* Point at the menu card, or press F10, for setup, statistics, help and exit.",
    ], None),
    ("hints", "Hints, undo and redo", [
        "The bulb asks for a hint. An arrow runs from the tile to move to where it "
        "goes; past an edge it comes back in on the other side. Hints take the "
        "shortest way the game finds, and the hint card counts its moves: 3 of 8.",
        "PAR, beside your moves, is the fewest moves known for the deal; with a ? "
        "it is at most that many. A win in par moves or fewer is a win at par.",
        "With shortest hints off (setup), hints go path by path: a ring marks the "
        "cell the plan turns around, and the card's letters a, b, c and d mark the "
        "tile to move, a free cell, the target and a corner the plan uses.",
        "With automatic hints on (setup), a hint appears by itself after a pause.",
        "Undo and redo step back and forth through your moves. Making another "
        "move drops the hint being shown.",
    ], "hint"),
    ("scoring", "Points and series", [
        "POINTS, at the top, grow with every completed path. At a win the bonus "
        "card takes them as its basic bonus and adds a time and a moves bonus: its "
        "total is the game's score. Quick games with few moves score best, and "
        "FIXED and HIDDEN games count more.",
        "Statistics keep your wins, abandoned games, best and average score for "
        "every size and type, under your name.",
        "A series is a tournament: one size through all four types, or one type "
        "through the three sizes. Its bonuses add up to one result.",
    ], None),
    ("keys", "Keys", [
        "* Arrows: move the cursor over the board.",
        "* Shift+arrow: slide the cursor's row or column by one cell; on the "
        "yin-yang, the whole torus.",
        "* Enter: on the yin-yang, swap its row and column. On a tile that fills "
        "a path, take the path; arrows move it, Enter or Esc lets go.",
        "* H: a hint. H again plays its next move.",
        "* Ctrl+Z: undo. Ctrl+Y or Ctrl+Shift+Z: redo.",
        "* N: a new game of this size and type.",
        "* F1: help. F11: full screen. Esc: close a card, leave the win screen.",
        "* F10: the menu. G: game choices. S: setup. T: statistics. On them, "
        "arrows or Tab/Shift+Tab pick, Enter or Space chooses.",
        "* Ctrl+plus, Ctrl+minus: a larger or smaller game window.",
        "* Help pages: Left/Right, PgUp/PgDn, Home/End.",
        "* Ctrl+Q: save the game and quit; Esc, Enter or Space ends the closing "
        "screen.",
        "Opening screen: type your name, Enter for a new game, Ctrl+Enter for "
        "your last game.",
    ], None),
]

CONTEXT = [
    ("quick", "Quick help", [
        "Slide rows and columns until each line through the yin-yang is one colour.",
        "* Drag a tile: row or column.",
        "* Drag the yin-yang: the whole torus.",
        "* Double-click the yin-yang: swap its row and column.",
        "Open the menu card for the full help.",
    ], None),
]

BOOK_EXTRA = [
    ("setup", "Setup", [
        "Open the menu card and choose SETUP, or press S. Click a box to switch an "
        "option, or pick it with the arrows and press Enter or Space; move the pointer "
        "away from the card, or press Esc, to close it.",
        "* Sound effects: clicks, slides and chimes.",
        "* Music: a tune that plays while the game runs.",
        "* Full screen: the game screen grows to fill the screen, keeping its shape.",
        "* Automatic hint: a hint appears by itself when you pause.",
        "* Shortest hints: hints take the shortest way; off, they go path by path.",
        "* Scale: the game window at 1, 1.5 or 2 times its size, as far as the "
        "screen holds it; each click takes the next. Ctrl+plus and Ctrl+minus do "
        "the same from the keyboard.",
        "Your name, typed on the opening screen, keeps your statistics and your "
        "last game apart from other players. NEW GAME deals a fresh board, LAST "
        "GAME continues where you left off.",
    ], None),
    ("about", "About Dravo Game", [
        "Dravo Game is a puzzle on a torus of coloured tiles for one player.",
        "All pictures, sounds, music and the intro were made for this game.",
    ], None),
]
