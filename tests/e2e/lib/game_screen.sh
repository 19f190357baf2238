# Positions on the game screen, computed from the layout files of the unpacked game data
# and the window's place on the screen. Source after harness.sh, once the game runs.
#
#   gs_find_window PID            waits for the game window and its first board; sets GS_WID
#   gs_wait_faded                 waits until the window's fade-in has run a second: before
#                                 a screenshot that compares the window's background
#   gs_geometry                   reads the window's place and size into GS_X GS_Y GS_W GS_H
#   gs_shot FILE                  the game window alone as a picture
#   gs_rect KEY [N]               "left top width height" of a layout key in design pixels
#   gs_point KEY [N] [PARENT]     screen point at the centre of KEY (relative to PARENT)
#   gs_cell ROW COL [N]           screen point at the centre of a board cell
#   gs_drag X0 Y0 X1 Y1           drags with the left button
#   gs_open_choices [N]           points at the game card: its choices open
#   gs_choose KEY [N]             opens the game choices and clicks KEY
#   gs_region KEY [N]             "X Y W H" of KEY in screen pixels
#   gs_changed A.png B.png X Y W H  true when the region differs between two screenshots
#   gs_saved_field INDEX          token INDEX (0-based) of the saved game in the config;
#                                 the gs_saved_* helpers read the game of the player SS_NAME
#   gs_seed_one_move_from_win [TYPE]  a saved game of SS_NAME, one move from a win
#   gs_paint_log, gs_paints FROM TO CANVAS, gs_paint_lines   the game's paint log
#   gs_wait_still [S] [FROM]      waits until the game window stops drawing (at most S s)
#   gs_setup_click KEY NAME WANT  clicks a setup option until the setting NAME is WANT
#   gs_settle                     waits until the window keeps its geometry and is drawn

GS_N=5

gs_data() { echo "$TMPDIR/dravo-game-$(id -u)"; }
gs_config() { echo "$HOME/.config/DravoAppPromo5.conf"; }

gs_find_window()
{
    local pid=$1 seconds=${2:-15} log i
    GS_WID=$(e2e_wait_window "$pid" DravoGame "$seconds") || e2e_fail "no game window"
    # Drawn once the board has painted since the start screen last did (the board is
    # built, its pictures loaded, and it takes the mouse): the game's paint log says when.
    log=$(e2e_paint_log)
    for i in $(seq $((seconds * 20))); do
        awk '$2 == "start" { board = 0 } $2 == "board" { board = 1 } END { exit !board }' \
            "$log" 2>/dev/null && break
        kill -0 "$pid" 2>/dev/null || e2e_fail "the game ended before its board was drawn"
        ((i < seconds * 20)) || e2e_fail "the game window drew no board in $seconds s"
        sleep 0.05
    done
    gs_geometry
}

# The window fades in from black once its first paint has loaded the pictures. A second
# later the background is within 3 % of its full brightness (the fade follows the game's
# standard 1 - 6e^-5t + 5e^-6t), less than gs_changed tells apart. The fade's own paints
# tell when that is: the window's second paint comes after the load. A window that shows
# at once without a fade may paint nothing more after that: a second of waiting then
# covers the fade all the same.
gs_wait_faded()
{
    local seconds=${1:-15} i status
    for i in $(seq $((seconds * 20))); do
        status=0
        awk '$2 == "start" { backs = 0; ok = 0; next } $2 == "back" && ++backs == 2 { t0 = $1 }
                backs >= 2 && $1 - t0 >= 1000 { ok = 1 }
                END { exit ok ? 0 : backs >= 2 ? 2 : 1 }' "$(e2e_paint_log)" 2>/dev/null ||
            status=$?
        case $status in
            0) return 0 ;;
            2) sleep 1; return 0 ;;
        esac
        sleep 0.05
    done
    e2e_fail "the game window did not fade in within $seconds s"
}

gs_geometry()
{
    eval "$(xdotool getwindowgeometry --shell "$GS_WID")"
    GS_X=$X GS_Y=$Y GS_W=$WIDTH GS_H=$HEIGHT
}

gs_shot()
{
    gs_geometry
    import -window root -crop "${GS_W}x${GS_H}+${GS_X}+${GS_Y}" +repage "$1"
}

# The file gives top, left, height and width; keys are matched without regard to case.
gs_rect()
{
    local key=$1 n=${2:-$GS_N}
    awk -v key="$key" '{ sub(/#.*/, "") } NF >= 1 && tolower($1) == key {
            r = ($3 + 0) " " ($2 + 0) " " ($5 + 0) " " ($4 + 0) } END { print r }' \
        "$(gs_data)/DV$n/prozori-shaped.dat"
}

# Design pixels to screen pixels: the window may be larger than the design (a larger scale,
# full screen), which then grows by one factor and sits in the window's middle.
gs_scale()
{
    local n=$1 x=$2 y=$3
    read -r _ _ bw bh <<<"$(gs_rect background: "$n")"
    awk -v x="$x" -v y="$y" -v bw="$bw" -v bh="$bh" -v X="$GS_X" -v Y="$GS_Y" -v W="$GS_W" \
        -v H="$GS_H" 'BEGIN {
            k = W / bw; if (H / bh < k) k = H / bh
            ox = int((W - int(bw * k)) / 2); oy = int((H - int(bh * k)) / 2)
            printf "%d %d\n", X + ox + int(x * k), Y + oy + int(y * k) }'
}

gs_point()
{
    local key=$1 n=${2:-$GS_N} parent=${3:-} x y w h px=0 py=0
    read -r x y w h <<<"$(gs_rect "$key" "$n")"
    [ -n "$w" ] || e2e_fail "no layout key $key"
    [ -z "$parent" ] || read -r px py _ _ <<<"$(gs_rect "$parent" "$n")"
    gs_scale "$n" $((px + x + w / 2)) $((py + y + h / 2))
}

gs_region()
{
    local key=$1 n=${2:-$GS_N} x y w h x0 y0 x1 y1
    read -r x y w h <<<"$(gs_rect "$key" "$n")"
    read -r x0 y0 <<<"$(gs_scale "$n" "$x" "$y")"
    read -r x1 y1 <<<"$(gs_scale "$n" $((x + w)) $((y + h)))"
    echo "$x0 $y0 $((x1 - x0)) $((y1 - y0))"
}

# The board canvas draws its cells inside a 5-pixel margin; row 0 is at the top.
gs_cell()
{
    local row=$1 col=$2 n=${3:-$GS_N} x y w h
    read -r x y w h <<<"$(gs_region frame: "$n")"
    local cw=$(((w - 10) * 100 / n)) ch=$(((h - 10) * 100 / n))
    echo "$((x + 5 + (col * cw + cw / 2) / 100)) $((y + 5 + (row * ch + ch / 2) / 100))"
}

gs_move() { xdotool mousemove "$1" "$2"; }
# Moves there in two steps (the panels react to motion), then clicks.
gs_click_at()
{
    xdotool mousemove "$(($1 - 3))" "$(($2 - 2))"
    sleep 0.2
    xdotool mousemove "$1" "$2"
    sleep 0.3
    xdotool click 1
    sleep 0.5
}
# Presses at X0 Y0 and moves to X1 Y1 in steps, holding the button (gs_drag_hold), then
# lets go (gs_release).
gs_drag_hold()
{
    xdotool mousemove "$1" "$2" mousedown 1
    sleep 0.2
    local i
    for i in 1 2 3 4 5 6 7 8; do
        xdotool mousemove $(($1 + ($3 - $1) * i / 8)) $(($2 + ($4 - $2) * i / 8))
        sleep 0.05
    done
    sleep 0.2
}
gs_release()
{
    xdotool mouseup 1
    sleep 0.5
}
gs_drag()
{
    gs_drag_hold "$@"
    gs_release
}

gs_changed()
{
    local a=$1 b=$2 x=$3 y=$4 w=$5 h=$6 diff
    convert "$a" -crop "${w}x${h}+${x}+${y}" +repage "$E2E_WORK/crop-a.png"
    convert "$b" -crop "${w}x${h}+${x}+${y}" +repage "$E2E_WORK/crop-b.png"
    diff=$(compare -metric RMSE "$E2E_WORK/crop-a.png" "$E2E_WORK/crop-b.png" null: 2>&1 |
        sed -n 's/.*(\(.*\)).*/\1/p')
    awk -v d="${diff:-0}" 'BEGIN { exit !(d > 0.03) }'
}

# The saved game of a player (default: the one the tests type on the start screen), one
# token per line.
gs_saved_tokens()
{
    local player=${1:-${SS_NAME:-E2E}}
    awk -v group="[$player]" '/^\[/ { inside = ($0 == group); next }
            inside && sub(/^OldGameData=/, "") { print }' "$(gs_config)" |
        sed 's/\\n/ /g' | tr -s ' ' '\n' | sed '/^$/d'
}
gs_saved_field() { gs_saved_tokens | sed -n "$(($1 + 1))p"; }
gs_setting() { sed -n "s/^$1=//p" "$(gs_config)"; }
gs_setting_is() { [ "$(gs_setting "$1")" = "$2" ]; }
# Waits up to 30 seconds for the setting NAME to read WANT.
gs_wait_setting() { e2e_wait_until 30 gs_setting_is "$1" "$2"; }
# Whether the screen now differs from the screenshot FILE in the region X Y W H.
gs_screen_differs()
{
    local shot=$E2E_WORK/differs.png
    e2e_screenshot "$shot" && gs_changed "$1" "$shot" "$2" "$3" "$4" "$5"
}
# Waits up to 30 seconds for the screen to differ from FILE in the region X Y W H.
gs_wait_changed() { e2e_wait_until --every 0.5 30 gs_screen_differs "$@"; }

# Opens the setup page from the menu, clicks the box of option KEY (a layout key such as
# setup-sound:) and waits until the setting NAME in the configuration is WANT. On a loaded
# machine the page opens late: the box is clicked only once the window has drawn the page
# and is still again. Should the click still be lost, the setting never changes, so one
# more try cannot toggle it twice.
gs_setup_click()
{
    local key=$1 name=$2 want=$3 x y i try from
    for try in 1 2; do
        gs_geometry
        from=$(gs_paint_lines)
        gs_menu 0
        gs_wait_still 10 "$from"
        read -r x y <<<"$(gs_point "$key" "$GS_N" setup:)"
        gs_click_at "$x" "$y"
        for i in $(seq 60); do
            [ "$(gs_setting "$name")" = "$want" ] && return 0
            sleep 0.1
        done
        echo "no change of $name after clicking $key (try $try)" >&2
    done
    e2e_fail "$name is '$(gs_setting "$name")' after clicking $key, not $want"
}

# Waits until the window keeps one size and place for a second (a full-screen change or
# a move is done) and has drawn itself there: GS_X, GS_Y, GS_W and GS_H are its geometry.
gs_settle()
{
    local last="" i
    for i in $(seq 20); do
        sleep 0.5
        gs_geometry
        [ "$last" = "$GS_X $GS_Y $GS_W $GS_H" ] && break
        last="$GS_X $GS_Y $GS_W $GS_H"
    done
    gs_wait_still 10
}

# Fields of the saved game of size N: the goal (0), the board (1) or the start board (2)
# as one line of N*N numbers (last row first), and the counters after them.
gs_saved_board()
{
    local which=$1 n=${2:-$GS_N}
    gs_saved_tokens | sed -n "$((3 + which * (n * n + 1))),$((2 + which * (n * n + 1) + n * n))p" |
        tr '\n' ' '
}
gs_saved_moves() { local n=${1:-$GS_N}; gs_saved_field $((3 * n * n + 5)); }
gs_saved_type() { local n=${1:-$GS_N}; gs_saved_field $((3 * n * n + 6)); }

# Plays one move by the keys alone: h asks for a hint, and once it has traced its move, h
# plays it. The shortest way may begin with the exchange of the yin-yang's row and column,
# which counts no move: the hint that follows it is played too. Done once the game has
# saved the move by itself (MOVES in all, a few seconds later); fails otherwise. The
# keys go to the focused window.
gs_key_hint_move()
{
    local moves=$1 errfile=$E2E_WORK/game.err mark=0 hint=""
    e2e_key h
    for _ in 1 2 3 4; do
        for _ in $(seq 100); do
            hint=$(gs_hint_on_show "$errfile" "$mark")
            [ -n "$hint" ] && break
            sleep 0.1
        done
        mark=$(stat -c %s "$errfile")
        # No hint shown (yet): h asks again.
        e2e_key h
        [ -n "$hint" ] && [[ $hint != *"(0,0) --> (0,0)"* ]] && break
    done
    for _ in $(seq 150); do
        [ "$(gs_saved_moves)" = "$moves" ] && return 0
        sleep 0.1
    done
    e2e_fail "h, h played no move (last hint: $hint)"
}

# Drags X0,Y0 to X1,Y1 and waits until the periodic save holds one move more than before
# (within 10 s); a loaded machine may drop a drag made while the window was still busy, so
# it is made once more. Fails when neither counted.
gs_drag_until_saved()
{
    local before try i
    before=$(gs_saved_moves 2>/dev/null)
    before=${before:-0}
    for try in 1 2; do
        gs_drag "$1" "$2" "$3" "$4"
        gs_move 5 5
        for i in $(seq 100); do
            [ "$(gs_saved_moves 2>/dev/null || echo 0)" -gt "$before" ] 2>/dev/null && return 0
            sleep 0.1
        done
    done
    e2e_fail "the drag from $1,$2 to $3,$4 was not counted (saved moves $(gs_saved_moves 2>/dev/null))"
}

# Pointing at the game card opens its choices (in two steps: the card reacts to motion);
# gs_choose then clicks the choice KEY (dv_3_b: and the like).
gs_open_choices()
{
    local n=${1:-$GS_N} x y
    read -r x y <<<"$(gs_point matrix_menu: "$n")"
    gs_move $((x - 5)) $((y - 5))
    sleep 0.2
    gs_move "$x" "$y"
    sleep 0.5
}
gs_choose()
{
    local key=$1 n=${2:-$GS_N} x y
    gs_open_choices "$n"
    read -r x y <<<"$(gs_point "$key" "$n")"
    gs_click_at "$x" "$y"
}

# Centre of entry I (0 = top) of the pop-up menu.
gs_menu_entry()
{
    local i=$1 n=${2:-$GS_N} x y w h
    read -r x y w h <<<"$(gs_rect menu: "$n")"
    gs_scale "$n" $((x + w / 2)) $((y + i * (h / 4) + h / 8))
}
# Opens the pop-up menu and clicks entry I.
gs_menu()
{
    local x y
    read -r x y <<<"$(gs_menu_entry "$1")"
    gs_click_at "$x" "$y"
}

# Seeds the configuration with a saved 5 x 5 game of the tests' player whose board is the
# goal with its top row (row 0) turned one cell to the right: one row drag to the left wins
# it. TYPE is the game type code (default 0, basic). "last game" on the start screen
# continues it.
gs_seed_one_move_from_win()
{
    local type=${1:-0}
    local goal='5 3 1 4 2 \n4 5 1 2 3 \n6 6 0 6 6 \n3 2 1 5 4 \n2 4 1 3 5 \n'
    local board='5 3 1 4 2 \n4 5 1 2 3 \n6 6 0 6 6 \n3 2 1 5 4 \n5 2 4 1 3 \n'
    mkdir -p "$HOME/.config"
    printf '[%s]\nOldGameData=5\\n5\\n%s\\n5\\n%s\\n5\\n%s\\n0\\n0\\n%s\\n0\\n\n' \
        "${SS_NAME:-E2E}" "$goal" "$board" "$board" "$type" >>"$(gs_config)"
}
GS_SEED_GOAL='5 3 1 4 2 4 5 1 2 3 6 6 0 6 6 3 2 1 5 4 2 4 1 3 5 '
GS_SEED_BOARD='5 3 1 4 2 4 5 1 2 3 6 6 0 6 6 3 2 1 5 4 5 2 4 1 3 '

# True when a tile differs between two screenshots, judged at the middle of every cell
# (the lines between the cells take the board's changing background colour).
gs_tiles_changed()
{
    local a=$1 b=$2 n=${3:-$GS_N} r c x y fx fy fw fh cw ch crops=()
    # The same arithmetic as gs_cell, with the board's place looked up once.
    read -r fx fy fw fh <<<"$(gs_region frame: "$n")"
    cw=$(((fw - 10) * 100 / n)) ch=$(((fh - 10) * 100 / n))
    for r in $(seq 0 $((n - 1))); do
        for c in $(seq 0 $((n - 1))); do
            x=$((fx + 5 + (c * cw + cw / 2) / 100)) y=$((fy + 5 + (r * ch + ch / 2) / 100))
            crops+=("(" -clone 0 -crop "24x24+$((x - 12))+$((y - 12))" +repage ")")
        done
    done
    convert "$a" "${crops[@]}" -delete 0 +append "$E2E_WORK/tiles-a.png"
    convert "$b" "${crops[@]}" -delete 0 +append "$E2E_WORK/tiles-b.png"
    gs_changed "$E2E_WORK/tiles-a.png" "$E2E_WORK/tiles-b.png" 0 0 $((24 * n * n)) 24
}

# Screen "row col" of the yin-yang: the one cell whose middle is mostly near-white (every
# colour tile, the grey one included, stays well below that). A path just completed turns
# the yin-yang into its colour for a moment, so the board is looked at again for a while
# before the yin-yang counts as missing.
gs_yin_yang()
{
    local try
    for try in $(seq 20); do
        gs_yin_yang_once "$@" 2>"$E2E_WORK/yy.err" && return 0
        sleep 0.5
    done
    cat "$E2E_WORK/yy.err" >&2
    return 1
}

gs_yin_yang_once()
{
    local n=${1:-$GS_N} r c x y cw ch fx fy fw fh best=-1 at="" white i=0 cells=() crops=()
    # The same arithmetic as gs_cell, with the board's place looked up once, and one pass
    # over the screenshot: the tests run beside a game that keeps the processor busy.
    read -r fx fy fw fh <<<"$(gs_region frame: "$n")"
    cw=$(((fw - 10) / n / 2)) ch=$(((fh - 10) / n / 2))
    local sw=$(((fw - 10) * 100 / n)) sh=$(((fh - 10) * 100 / n))
    e2e_screenshot "$E2E_WORK/yy.png"
    for r in $(seq 0 $((n - 1))); do
        for c in $(seq 0 $((n - 1))); do
            x=$((fx + 5 + (c * sw + sw / 2) / 100)) y=$((fy + 5 + (r * sh + sh / 2) / 100))
            cells+=("$r $c")
            crops+=("(" -clone 0 -crop "${cw}x${ch}+$((x - cw / 2))+$((y - ch / 2))" +repage
                -channel RGB -threshold 92% -separate -evaluate-sequence min ")")
        done
    done
    while read -r white; do
        if ((white > best)); then best=$white at=${cells[i]}; fi
        i=$((i + 1))
    done < <(convert "$E2E_WORK/yy.png" "${crops[@]}" -delete 0 \
        -format '%[fx:round(mean*1000)]\n' info:)
    ((i == n * n)) || { echo "no yin-yang: $i of $((n * n)) cells measured" >&2; return 1; }
    ((best > 200)) || { echo "no yin-yang on the board (whitest cell $best/1000)" >&2; return 1; }
    echo "$at"
}

# Follows the next move of the hint on show with the mouse, asking the hint button for a
# hint first when none is on show (a hint's moves only add up when followed in a row). The
# moves come from the solvers' developer trace on standard error (the game must run with
# DRAVO_HINT_TRACE=1, its standard error in ERRFILE): a new hint or a followed move traces
# the next move, and "gotovo..." or "Aborted..." its end. They are relative to the
# yin-yang, which is found on the screen before a new hint is asked for (later the arrow
# may cover a cell) and followed through the moves in GS_YIN_YANG. Returns once the game
# has taken the move, with it in GS_HINT_MOVE ("from --> to"); fails when the hint button
# gives no move. Call it in the test's own shell, not in a subshell.
gs_hint_on_show()
{
    tail -c +"$(($2 + 1))" "$1" | awk '/^Next Move : $/ { want = 1; next }
            want && /-->/ { move = $0; want = 0 } /^(gotovo|Aborted)\.\.\.$/ { move = "" }
            END { print move }'
}
# Clicks the hint button and waits (up to S seconds, default 3) until the new hint traces
# its first move.
gs_ask_hint()
{
    local errfile=$1 n=${2:-$GS_N} seconds=${3:-3} mark x y i
    mark=$(stat -c %s "$errfile")
    read -r x y <<<"$(gs_point hint: "$n")"
    gs_click_at "$x" "$y"
    for i in $(seq $((seconds * 10))); do
        [ -n "$(gs_hint_on_show "$errfile" "$mark")" ] && return 0
        sleep 0.1
    done
    echo "the hint button gave no move" >&2
    return 1
}
GS_YIN_YANG=""
gs_follow_hint()
{
    local errfile=$1 n=${2:-$GS_N} mark yr yc i line fr fc tr tc d r c x0 y0 x1 y1 stamp
    line=$(gs_hint_on_show "$errfile" 0)
    if [ -z "$line" ] || [ -z "$GS_YIN_YANG" ]; then
        gs_move 5 5
        sleep 0.5
        GS_YIN_YANG=$(gs_yin_yang "$n") || return 1
    fi
    if [ -z "$line" ]; then
        gs_ask_hint "$errfile" "$n" || return 1
        line=$(gs_hint_on_show "$errfile" 0)
    fi
    read -r yr yc <<<"$GS_YIN_YANG"
    read -r fr fc tr tc <<<"$(echo "$line" | tr -c '0-9-\n' ' ' | sed 's/--/ /')"
    mark=$(stat -c %s "$errfile")
    stamp=$(stat -c %Y.%s "$(gs_config)" 2>/dev/null)
    if ((fr == 0 && fc == 0 && tr == 0 && tc == 0)); then
        # No shift goes from a cell to itself: the exchange of the yin-yang's row and
        # column, shown on the yin-yang, which a double-click makes. The yin-yang stays.
        read -r x0 y0 <<<"$(gs_cell "$yr" "$yc" "$n")"
        xdotool mousemove "$x0" "$y0" click --repeat 2 --delay 80 1
    else
        # The yin-yang stands for the centre cell of the hint's board.
        r=$(((fr + yr - n / 2 + n) % n)) c=$(((fc + yc - n / 2 + n) % n))
        # The tile under the arrow is pressed, as the hint asks (another tile of the line could
        # start a move of its whole path), and dragged the shorter way round, past the edge of
        # the board when need be.
        read -r x0 y0 <<<"$(gs_cell "$r" "$c" "$n")"
        if ((fr == tr)); then
            d=$(((tc - fc + n) % n))
            ((d <= n / 2)) || d=$((d - n))
            ((fr != n / 2)) || yc=$(((yc + d + n) % n))
            read -r x1 y1 <<<"$(gs_cell "$r" $((c + d)) "$n")"
        else
            d=$(((tr - fr + n) % n))
            ((d <= n / 2)) || d=$((d - n))
            ((fc != n / 2)) || yr=$(((yr + d + n) % n))
            read -r x1 y1 <<<"$(gs_cell $((r + d)) "$c" "$n")"
        fi
        GS_YIN_YANG="$yr $yc"
        gs_drag "$x0" "$y0" "$x1" "$y1"
    fi
    # Taken: the hint traces its next step, or (after a win, which ends the hint) the
    # statistics are written.
    for i in $(seq 30); do
        [ "$(stat -c %s "$errfile")" = "$mark" ] || break
        [ "$(stat -c %Y.%s "$(gs_config)" 2>/dev/null)" = "$stamp" ] || break
        sleep 0.1
    done
    # The exchange is made as its spin begins; a drag before the spin ends would take the
    # cells where the spin shows them.
    ((fr || fc || tr || tc)) || gs_wait_still 10
    GS_HINT_MOVE=$(echo "$line" | sed 's/^ *//')
}

# The game's paint log: a line per canvas paint, the canvas's name second. Call
# gs_paint_log before the game starts; gs_paints FROM TO CANVAS counts CANVAS's paints in
# the log lines after line FROM up to line TO; gs_paint_lines is the log's length so far.
gs_paint_log()
{
    GS_PAINT_LOG=$(e2e_paint_log)
    export DRAVO_PAINT_LOG=$GS_PAINT_LOG
}
gs_paints()
{
    sed -n "$(($1 + 1)),$2p" "$GS_PAINT_LOG" | awk -v c="$3" '$2 == c { n++ } END { print n + 0 }'
}
gs_paint_lines() { wc -l <"${GS_PAINT_LOG:-$(e2e_paint_log)}"; }

# Waits, for at most S seconds (default 10), until the game window is still: neither the
# board nor the whole window has painted for QUIET milliseconds (default 400: a fade-in, a
# slide, a tilt has ended; the game card, the clock and the hint's blink paint only their
# own places and do not count). With FROM (a gs_paint_lines taken before an action), only
# once the window has painted again after it: the action's effect has begun before its end
# is waited for.
gs_wait_still()
{
    local seconds=${1:-10} from=${2:-} quiet=${3:-400} log n last=-1 now since end
    log=$(e2e_paint_log)
    now=$(($(date +%s%N) / 1000000))
    end=$((now + $(awk -v s="$seconds" 'BEGIN { printf "%d", s * 1000 }')))
    since=$now
    while ((now < end)); do
        n=$(awk -v from="${from:-0}" 'NR > from && ($2 == "board" || $2 == "back") { n++ }
                END { print n + 0 }' "$log" 2>/dev/null)
        if [ "$n" != "$last" ]; then
            last=$n since=$now
        elif ((now - since >= quiet)) && { [ -z "$from" ] || ((n > 0)); }; then
            return 0
        fi
        sleep 0.05
        now=$(($(date +%s%N) / 1000000))
    done
}

# The share (per mille) of dark pixels, the colour of text, in a region X Y W H of a
# screenshot.
gs_dark_share()
{
    convert "$1" -crop "${4}x${5}+${2}+${3}" +repage -colorspace gray -threshold 35% \
        -format '%[fx:round((1 - mean) * 1000)]' info:
}
# Waits (up to S seconds, default 10) until the moves field shows the deal's par beside the
# count: text in the right half of the field, where the count of a new game never reaches.
# Fails with the share seen last.
gs_wait_par()
{
    local seconds=${1:-10} x y w h share i
    read -r x y w h <<<"$(gs_region moves:)"
    for i in $(seq $((seconds * 5))); do
        e2e_screenshot "$E2E_WORK/par.png"
        share=$(gs_dark_share "$E2E_WORK/par.png" $((x + w / 2)) $((y + h / 8)) $((w / 2 - 4)) \
            $((h * 3 / 4)))
        ((share > 20)) && return 0
        sleep 0.2
    done
    echo "no par beside the moves: $share per mille of the field's right half is dark" >&2
    return 1
}
