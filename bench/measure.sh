#!/usr/bin/env bash
# Measures the game's performance figures side by side in one run and prints them as
# Markdown tables: start-up to the first painted frame; CPU share on the start screen, at
# rest on the game screen, with a hint blinking and while dragging a row, paints per second
# and peak memory (of this build and, side by side, of BASELINE_GAME when set), the at-rest
# share of a peer puzzle (sgt-sixteen, installed here when missing); CPU time per board
# frame, unpacking time, and the hint tool.
#
#   bench/measure.sh [BUILD_DIR] [TOOLS_BUILD_DIR]
#   BASELINE_GAME=/path/to/other/app/dravo-game bench/measure.sh ...
#
# BUILD_DIR (default build/) holds the game and its data (app/dravo-game, app/default.cst).
# The measuring tools are built in TOOLS_BUILD_DIR (default: BUILD_DIR) first, unless
# MEASURE_NO_BUILD=1. Everything runs under a virtual display of its own (Xvfb, software GL).
# Progress goes to standard error, the table to standard output.
set -u

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd) || exit 2
tools=$(cd "${2:-$build}" && pwd) || exit 2

source "$root/tests/e2e/lib/opening.sh"
e2e_use_build "$build" "$tools"
archive=$DRAVO_GAME_DIR/default.cst
if [ ! -x "$DRAVO_GAME" ] || [ ! -f "$archive" ]; then
    echo "no game or data in $build/app (configure with the data area and build dravo-game)" >&2
    exit 2
fi

if [ "${MEASURE_NO_BUILD:-0}" != 1 ]; then
    echo "== building the measuring tools in $tools" >&2
    if [ "${MEASURE_QUICK:-0}" = 1 ]; then
        cmake --build "$tools" -j2 --target x11-close-window >&2 || exit 2
    elif [ "${MEASURE_ONLY:-}" = opening ]; then
        cmake --build "$tools" -j2 --target dravo-first-paint x11-close-window x11-window-watch \
            >&2 || exit 2
    elif [ "${MEASURE_ONLY:-}" = settings ]; then
        cmake --build "$tools" -j2 --target dravo-first-paint dravo-settings-bench >&2 || exit 2
    else
        cmake --build "$tools" -j2 --target dravo-hints dravo-board-bench dravo-unpack-bench \
            dravo-first-paint dravo-settings-bench x11-close-window x11-window-watch >&2 || exit 2
    fi
fi
first_paint=$tools/bench/firstpaint/dravo-first-paint
board_bench=$tools/bench/board/dravo-board-bench
unpack_bench=$tools/bench/unpack/dravo-unpack-bench
hints=$tools/bench/dravo-hints
settings_bench=$tools/bench/settings/dravo-settings-bench

# The peer puzzle the at-rest figure is compared with: Debian's sgt-puzzles, installed here
# for the benchmark only (never a dependency of the game).
if ! command -v sgt-sixteen >/dev/null && [ ! -x /usr/games/sgt-sixteen ]; then
    echo "== installing the peer puzzle (Debian sgt-puzzles)" >&2
    if [ "$(id -u)" = 0 ]; then
        export DEBIAN_FRONTEND=noninteractive
        apt-get install -y --no-install-recommends sgt-puzzles >&2 ||
            { apt-get update >&2 && apt-get install -y --no-install-recommends sgt-puzzles >&2; } ||
            echo "note: sgt-puzzles could not be installed; the peer is not measured" >&2
    else
        echo "note: not root, sgt-puzzles not installed; the peer is not measured" >&2
    fi
fi

rows=()
row() { rows+=("| $1 | $2 | $3 |"); }
median() { sort -g | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2];
                                               else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
range() { sort -g | awk 'NR == 1 { lo = $1 } { hi = $1 } END { print lo "–" hi }'; }
loadavg() { cut -d' ' -f1-3 /proc/loadavg; }
# utime + stime of every thread of a process, in clock ticks.
cpu_ticks() { sed 's/.*) //' "/proc/$1/stat" | awk '{ print $12 + $13 }'; }
now() { date +%s.%N; }
# "tid name ticks" (utime + stime) for every thread of a process.
task_ticks()
{
    local t line name rest f
    for t in /proc/"$1"/task/*; do
        line=$(cat "$t/stat" 2>/dev/null) || continue
        name=${line#*(} name=${name%)*} rest=${line##*) }
        read -r -a f <<<"$rest"
        echo "${t##*/} ${name// /_} $((f[11] + f[12]))"
    done
}
# The busiest threads between two task_ticks snapshots over WALL seconds, as shares of a core.
busiest()
{
    awk -v hz="$hz" -v w="$3" 'NR == FNR { before[$1] = $3; next }
            { d = $3 - before[$1]; if (d > 0) printf "%d %s\n", d, $2 }' "$1" "$2" |
        sort -rn | head -n4 |
        awk -v hz="$hz" -v w="$3" '{ printf "%s%s %.1f %%", (NR > 1 ? ", " : ""), $2, 100 * $1 / hz / w }'
}
hz=$(getconf CLK_TCK)

load_start=$(loadavg)
e2e_init

# MEASURE_QUICK=1: only the game sessions and the peer (sections 2 and 4).
# MEASURE_ONLY=opening: only the opening and closing figures (section 0, about 2 minutes
# with the defaults MEASURE_RUNS=7 first frames per program and MEASURE_SESSIONS=3
# sessions per game).
# MEASURE_ONLY=settings: only the settings store and the start-up with settings files of
# 1, 100 and 10,000 players (section 5b, about a minute).
quick=${MEASURE_QUICK:-0}
only=${MEASURE_ONLY:-}
# --- 0. Opening and closing, side by side with the peer ----------------------------------
# Exec to the first painted start-screen frame of this build, BASELINE_GAME and the peer,
# alternating run by run (fresh HOME and TMPDIR each); this build's own start-up log gives
# the breakdown. Then, per game, sessions that press Enter on the start screen and watch
# the game window every 20 ms until its board is drawn, and that time the closing screen's
# click to the end of the process.
opening_runs=${MEASURE_RUNS:-7}
opening_sessions=${MEASURE_SESSIONS:-3}
declare -A OP=()
fresh_world()
{
    rm -rf "$1"
    mkdir -p "$1/home" "$1/tmp"
    chmod 700 "$1/home" "$1/tmp"
}
# Milliseconds of CLOCK_MONOTONIC are not at hand in bash: the wall clock, in ms.
ms_now() { local t; t=$(date +%s%N); echo $((t / 1000000)); }
# Whether PID has ended (gone, or a zombie not yet reaped).
ended()
{
    local stat
    read -r stat 2>/dev/null <"/proc/$1/stat" || return 0
    stat=${stat##*) }
    [ "${stat%% *}" = Z ]
}
opening()
{
    local first_paint=$1 runs=$opening_runs k label game peer run out painted size linger
    peer=$(command -v sgt-sixteen || echo /usr/games/sgt-sixteen)
    local games=(build)
    [ -z "${BASELINE_GAME:-}" ] || games+=(baseline)
    [ ! -x "$peer" ] || games+=(peer)
    read -r _ _ _ start_h start_w <<<"$(unzip -p "$archive" prozori-start.dat | awk '$1 == "size:"')"
    for k in $(seq "$runs"); do
        for label in "${games[@]}"; do
            echo "== first frame $k/$runs: $label" >&2
            run=$E2E_WORK/first-$label-$k
            fresh_world "$run"
            case $label in
            build) game=("$build/app/dravo-game") size=${start_w}x$start_h ;;
            baseline) game=("$BASELINE_GAME") size=${start_w}x$start_h ;;
            peer) game=("$peer") size=any ;;
            esac
            # This build's start-up log goes on after the first frame (the intro's first).
            linger=0
            [ "$label" != build ] || linger=${MEASURE_LINGER:-2500}
            HOME=$run/home TMPDIR=$run/tmp DRAVO_STARTUP_LOG=$run/log ALSOFT_DRIVERS=null \
                "$first_paint" --size "$size" --poll 5 --linger "$linger" \
                -- "${game[@]}" >"$run/out" 2>"$run/err" ||
                { cat "$run/err" >&2; e2e_fail "first frame run $k of $label"; }
            read -r _ _ _ _ painted _ <"$run/out"
            echo "$painted" >>"$E2E_WORK/first-$label"
        done
    done
    for label in "${games[@]}"; do
        OP[$label,first]="$(median <"$E2E_WORK/first-$label") ms ($(range <"$E2E_WORK/first-$label") ms)"
        OP[$label,firstmed]=$(median <"$E2E_WORK/first-$label")
    done
    # The breakdown: each mark of the start-up log, median over the runs of this build.
    for k in $(seq "$runs"); do
        [ -f "$E2E_WORK/first-build-$k/log" ] && awk -v r="$k" '{ print r, $2, $1 }' \
            "$E2E_WORK/first-build-$k/log"
    done >"$E2E_WORK/marks"
    local painted_med=${OP[build,firstmed]}
    BREAKDOWN=$(awk -v painted="$painted_med" '
        { if (!($2 in n)) order[++m] = $2; if (!seen[$1, $2]++) v[$2, ++n[$2]] = $3 }
        END {
            printed = 0
            for (i = 1; i <= m; i++) {
                k = order[i]; c = n[k]
                for (a = 1; a <= c; a++) s[a] = v[k, a]
                for (a = 1; a <= c; a++) for (b = a + 1; b <= c; b++)
                    if (s[b] < s[a]) { t = s[a]; s[a] = s[b]; s[b] = t }
                med = (c % 2) ? s[(c + 1) / 2] : (s[c / 2] + s[c / 2 + 1]) / 2
                if (!printed && painted != "" && med > painted) {
                    printf "| first painted frame seen from outside | %.0f | |\n", painted; printed = 1 }
                printf "| %s | %.0f | %s–%s (%d runs) |\n", k, med, s[1], s[c], c
            }
            if (!printed && painted != "") printf "| first painted frame seen from outside | %.0f | |\n", painted
        }' "$E2E_WORK/marks")

    # Enter to the board, and the exit.
    local s pid wid x y w h bw bh out2 t0 t1 saved
    for label in "${games[@]}"; do
        [ "$label" != peer ] || continue
        [ "$label" = build ] && game=$build/app/dravo-game || game=$BASELINE_GAME
        for s in $(seq "$opening_sessions"); do
            echo "== opening session $s/$opening_sessions: $label" >&2
            run=$E2E_WORK/open-$label-$s
            fresh_world "$run"
            export HOME=$run/home TMPDIR=$run/tmp
            DRAVO_GAME=$game ALSOFT_DRIVERS=null e2e_start "open-$label"
            pid=${E2E_PID[open-$label]}
            ss_name_entry "$pid"
            ss_wait_name_entry
            e2e_type "$SS_NAME"
            sleep 0.5
            read -r x y w h <<<"$(gs_rect frame: 5)"
            read -r _ _ bw bh <<<"$(gs_rect background: 5)"
            out2=$("$DRAVO_WINDOW_WATCH" --pid "$pid" --name "Dravo Game" --every 20 --timeout 20 \
                --region "$(awk -v x="$x" -v y="$y" -v w="$w" -v h="$h" -v bw="$bw" -v bh="$bh" \
                    'BEGIN { printf "%.4f,%.4f,%.4f,%.4f", x / bw, y / bh, w / bw, h / bh }')" \
                --save-dark "$run/dark.ppm" -- xdotool key Return) ||
                echo "note: $label: no board seen within 20 s ($out2)" >&2
            read -r _ wshown _ wboard _ wlooks _ wdark _ wgap <<<"$out2"
            echo "$wboard" >>"$E2E_WORK/board-$label"
            echo "$wshown" >>"$E2E_WORK/shown-$label"
            echo "$wdark $wlooks $wgap" >>"$E2E_WORK/dark-$label"
            sleep 1
            # The exit: Ctrl+Q in the game window, then click the closing screen away
            # (closing the window from outside ends the game without that screen).
            wid=$(e2e_wait_window "$pid" DravoGame 5) || e2e_fail "$label: no game window"
            xdotool windowfocus --sync "$wid" 2>/dev/null
            e2e_key ctrl+q
            ss_wait_dialog "$pid" end
            sleep 0.5
            read -r x y <<<"$(ss_point end torus:)"
            xdotool mousemove "$x" "$y"
            t0=$(ms_now)
            xdotool click 1
            while ! ended "$pid"; do sleep 0.005; done
            t1=$(ms_now)
            echo $((t1 - t0)) >>"$E2E_WORK/exit-$label"
            e2e_wait_exit "$pid" 10
            unset "E2E_PID[open-$label]"
            # The game saved at the exit is in the configuration file.
            saved=0
            grep -q "OldGameData" "$HOME/.config/DravoAppPromo5.conf" 2>/dev/null && saved=1
            echo "$saved" >>"$E2E_WORK/saved-$label"
        done
        OP[$label,board]="$(median <"$E2E_WORK/board-$label") ms ($(range <"$E2E_WORK/board-$label") ms; window mapped after $(median <"$E2E_WORK/shown-$label") ms)"
        OP[$label,dark]=$(awk '{ d += $1; l += $2; if ($3 > g) g = $3 } END {
            printf "%d of %d looks (largest gap between looks %d ms)", d, l, g }' "$E2E_WORK/dark-$label")
        OP[$label,exit]="$(median <"$E2E_WORK/exit-$label") ms ($(range <"$E2E_WORK/exit-$label") ms; saved game in the file after $(awk '{ s += $1 } END { print s " of " NR }' "$E2E_WORK/saved-$label") exits)"
    done
    export HOME=$E2E_WORK/home TMPDIR=$E2E_WORK/tmp
    if [[ " ${games[*]} " == *" peer "* ]]; then
        # The peer's exit: its own quit key (q), to the end of its process.
        for s in $(seq "$opening_sessions"); do
            "$peer" >/dev/null 2>&1 &
            pid=$!
            timeout 15 xdotool search --sync --onlyvisible --pid "$pid" >/dev/null 2>&1
            sleep 1
            wid=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | tail -n1)
            xdotool windowfocus --sync "$wid" 2>/dev/null
            t0=$(ms_now)
            xdotool key --window "$wid" q
            for _ in $(seq 400); do ended "$pid" && break; sleep 0.005; done
            t1=$(ms_now)
            ended "$pid" && echo $((t1 - t0)) >>"$E2E_WORK/exit-peer"
            kill "$pid" 2>/dev/null
            wait "$pid" 2>/dev/null
        done
        [ -s "$E2E_WORK/exit-peer" ] &&
            OP[peer,exit]="$(median <"$E2E_WORK/exit-peer") ms ($(range <"$E2E_WORK/exit-peer") ms; its q key)"
    fi
    OP_GAMES=("${games[@]}")
}

BREAKDOWN=""
OP_GAMES=()
if [ "$quick" != 1 ] && [ "$only" != settings ]; then
    opening "$first_paint"
fi
if [ "$quick" != 1 ] && { [ -z "$only" ] || [ "$only" = settings ]; }; then
read -r _ _ _ start_h start_w <<<"$(unzip -p "$archive" prozori-start.dat | awk '$1 == "size:"')"
[ -n "${start_w:-}" ] || e2e_fail "no size: in prozori-start.dat of the archive"
unzip -q "$archive" -d "$E2E_WORK/unpacked"
fi
if [ "$quick" != 1 ] && [ -z "$only" ]; then
# --- 1. Start-up to the first painted frame of the start screen -------------------------
runs=5
startup_run()
{
    local k=$1 run
    shift
    run=$E2E_WORK/startup-$k
    mkdir -p "$run/home" "$run/tmp"
    chmod 700 "$run/home" "$run/tmp"
    HOME=$run/home TMPDIR=$run/tmp "$first_paint" --size "${start_w}x${start_h}" --poll 5 \
        -- "$DRAVO_GAME" "$@" >"$run/out" 2>"$run/err" ||
        { cat "$run/err" >&2; e2e_fail "start-up run $k"; }
    STARTUP_RESULT=$(cat "$run/out")
}
for k in $(seq "$runs"); do
    echo "== start-up $k/$runs" >&2
    startup_run "fresh$k"
    read -r _ shown _ _ painted _ <<<"$STARTUP_RESULT"
    echo "$painted" >>"$E2E_WORK/startup-fresh"
    echo "$shown" >>"$E2E_WORK/startup-window"
    startup_run "unpacked$k" "$E2E_WORK/unpacked"
    read -r _ _ _ _ painted _ <<<"$STARTUP_RESULT"
    echo "$painted" >>"$E2E_WORK/startup-unpacked"
done
row "Start-up to first painted start-screen frame (fresh HOME/TMPDIR, unpacks the data)" \
    "$(median <"$E2E_WORK/startup-fresh") ms (range $(range <"$E2E_WORK/startup-fresh") ms)" \
    "median of $runs runs; from fork+exec of \`app/dravo-game\` until its ${start_w}x$start_h window is viewable and 32 sampled rows are not one flat grey (σ > 0.01); X11 polled every 5 ms by \`dravo-first-paint\` (resolution ≈ 5–10 ms)"
row "… of which until the window is mapped" \
    "$(median <"$E2E_WORK/startup-window") ms" "same runs, first poll that sees the window viewable"
row "Start-up to first painted frame, data already unpacked" \
    "$(median <"$E2E_WORK/startup-unpacked") ms (range $(range <"$E2E_WORK/startup-unpacked") ms)" \
    "as above, with an unpacked copy of the archive given as the data folder (no unpacking)"
fi

# --- 2. and 4. CPU share at rest and while dragging, paints, peak memory; the peer -------
cpu_share()
{
    awk -v t="$1" -v w="$2" -v hz="$hz" 'BEGIN { printf "%.1f", 100 * t / hz / w }'
}
# Paints per canvas in lines FROM+1 .. TO of a paint log, over WALL seconds: "board 55.1/s, ...".
paint_rates()
{
    [ -s "$1" ] || { echo "no paint log"; return; }
    sed -n "$(($2 + 1)),$3p" "$1" | awk -v w="$4" '{ c[$2]++ }
        END { n = 0; for (k in c) { printf "%s%s %.1f/s", (n++ ? ", " : ""), k, c[k] / w }
              if (!n) printf "none" }'
}
paint_count() { if [ -f "$1" ]; then wc -l <"$1"; else echo 0; fi; }
# Measures PID for SECONDS (default 10): sets SHARE (all threads, % of one core), MAIN (its
# main thread), XSHARE (the X server), BUSY (busiest threads), WALL and PAINTS (paint rates
# from the log LOG, when given).
measure_cpu()
{
    local pid=$1 seconds=${2:-10} log=${3:-} t0 t1 x0 x1 m0 m1 w0 w1 p0 p1
    task_ticks "$pid" >"$E2E_WORK/ticks-0"
    p0=$(paint_count "$log")
    t0=$(cpu_ticks "$pid") x0=$(cpu_ticks "$E2E_XVFB_PID") m0=$(cpu_ticks "$pid/task/$pid") w0=$(now)
    if [ -n "${MEASURE_ACTION:-}" ]; then eval "$MEASURE_ACTION"; else sleep "$seconds"; fi
    t1=$(cpu_ticks "$pid") x1=$(cpu_ticks "$E2E_XVFB_PID") m1=$(cpu_ticks "$pid/task/$pid") w1=$(now)
    p1=$(paint_count "$log")
    task_ticks "$pid" >"$E2E_WORK/ticks-1"
    WALL=$(awk -v a="$w0" -v b="$w1" 'BEGIN { printf "%.2f", b - a }')
    SHARE=$(cpu_share $((t1 - t0)) "$WALL")
    MAIN=$(cpu_share $((m1 - m0)) "$WALL")
    XSHARE=$(cpu_share $((x1 - x0)) "$WALL")
    BUSY=$(busiest "$E2E_WORK/ticks-0" "$E2E_WORK/ticks-1" "$WALL")
    PAINTS=""
    [ -z "$log" ] || PAINTS=$(paint_rates "$log" "$p0" "$p1" "$WALL")
}
# Resident memory of PID by kind, from /proc/PID/smaps, in MiB: "drivers libs heap anon".
memory_kinds()
{
    awk '/^[0-9a-f]+-[0-9a-f]+ / { path = (NF >= 6) ? $6 : ""; next }
         $1 == "Rss:" {
             if (path ~ /(dri\/|libLLVM|libgallium|swrast|libGL|libglapi|libGLX|libEGL|libdrm|libgbm|libvulkan|libelf|libsensors)/) k = "drivers"
             else if (path ~ /^\//) k = "libs"
             else if (path == "[heap]") k = "heap"
             else k = "anon"
             kb[k] += $2 }
         END { printf "%.1f %.1f %.1f %.1f", kb["drivers"] / 1024, kb["libs"] / 1024,
                      kb["heap"] / 1024, kb["anon"] / 1024 }' "/proc/$1/smaps"
}

# One whole session of a game program, in a fresh HOME and TMPDIR: the start screen after
# its intro, the game screen of a new 5 x 5 game at rest, with a hint arrow blinking, then a
# 7 x 7 game chosen from the game choices, a row of it dragged, and its peak memory. The
# figures go to F[LABEL,what].
declare -A F=()
session()
{
    local label=$1 game=$2 home=$E2E_WORK/session-$1 log pid x y w h r xa xb xc yr yc moves n i
    echo "== game session: $label ($game)" >&2
    mkdir -p "$home/home" "$home/tmp"
    chmod 700 "$home/home" "$home/tmp"
    log=$home/paints
    local saved_home=$HOME saved_tmp=$TMPDIR
    export HOME=$home/home TMPDIR=$home/tmp DRAVO_PAINT_LOG=$log DRAVO_GAME=$game
    GS_N=5
    # Sound goes to OpenAL's null output, which mixes in real time like a sound card and,
    # like one, can be paused; the tests' file writer cannot (pausing spoils its file).
    ALSOFT_DRIVERS=null e2e_start "$label"
    pid=${E2E_PID[$label]}

    # The start screen, once the intro is skipped and the fade is over: the logo morphs and
    # the name cursor blinks.
    ss_name_entry "$pid"
    ss_wait_name_entry
    sleep 1
    measure_cpu "$pid" 10 "$log"
    F[$label,start]="$SHARE % (main thread $MAIN %; Xvfb $XSHARE %; paints: $PAINTS)"
    F[$label,start_busy]=$BUSY
    # Every mapping's resident size, for a breakdown by library (kept with E2E_KEEP=1).
    cp "/proc/$pid/smaps" "$E2E_WORK/$label-start.smaps" 2>/dev/null
    ss_enter "$pid" "$SS_NAME" new
    if [ -s "$log" ]; then
        gs_find_window "$pid"
    else
        # A build without the paint log (an older baseline): give its window a second.
        GS_WID=$(e2e_wait_window "$pid" DravoGame 15) || e2e_fail "no game window"
        sleep 1
        gs_geometry
    fi

    # At rest: the pointer outside the game window, nothing moving but the game card. The
    # figure starts 4 s after the board is first drawn, the fade-in long over.
    gs_move 1279 1023
    sleep 4
    measure_cpu "$pid" 10 "$log"
    F[$label,rest]="$SHARE % (main thread $MAIN %; Xvfb $XSHARE %; paints: $PAINTS)"
    F[$label,rest_busy]=$BUSY

    # A hint arrow blinking on the board.
    local shown=""
    e2e_screenshot "$E2E_WORK/$label-nohint.png"
    read -r x y <<<"$(gs_point hint:)"
    gs_click_at "$x" "$y"
    gs_move 1279 1023
    sleep 1
    # The arrow blinks: one of a few looks over a second and a half must show it.
    read -r x y w h <<<"$(gs_region frame:)"
    shown="; no arrow seen on the board"
    for i in 1 2 3 4; do
        e2e_screenshot "$E2E_WORK/$label-hint.png"
        if gs_changed "$E2E_WORK/$label-nohint.png" "$E2E_WORK/$label-hint.png" \
            "$x" "$y" "$w" "$h"; then
            shown=""
            break
        fi
        sleep 0.4
    done
    measure_cpu "$pid" 10 "$log"
    F[$label,hint]="$SHARE % (main thread $MAIN %; Xvfb $XSHARE %; paints: $PAINTS$shown)"

    # A 7 x 7 basic game from the game choices (pointing at the card opens them).
    gs_choose dv_7_b:
    GS_N=7 n=7
    gs_move 1279 1023
    sleep 3
    read -r yr yc <<<"$(gs_yin_yang)"
    [ -n "$yc" ] || e2e_fail "$label: no yin-yang found on the 7 x 7 board"
    e2e_screenshot "$E2E_WORK/$label-idle7.png"

    # A row without the yin-yang, pressed at a middle tile and moved to and fro over two
    # cells, 50 pointer moves a second, in one xdotool call.
    r=$(((yr + 1) % n))
    read -r xa y <<<"$(gs_cell "$r" 1)"
    read -r xc _ <<<"$(gs_cell "$r" 2)"
    read -r xb _ <<<"$(gs_cell "$r" 3)"
    moves=$(awk -v a="$xa" -v b="$xb" -v y="$y" 'BEGIN {
            for (i = 1; i <= 500; i++) { p = (i % 100) / 100; f = p < 0.5 ? 2 * p : 2 - 2 * p
                printf "mousemove %d %d sleep 0.02 ", a + (b - a) * f + 0.5, y } }')
    xdotool mousemove "$xc" "$y"
    sleep 0.3
    xdotool mousedown 1
    MEASURE_ACTION="xdotool $moves" measure_cpu "$pid" 0 "$log"
    xdotool mouseup 1
    F[$label,drag]="$SHARE % (main thread $MAIN %; Xvfb $XSHARE %)"
    F[$label,drag_paints]=$PAINTS
    F[$label,drag_busy]="$BUSY over $WALL s"
    sleep 1
    # The drag was real: it ends one cell left of where it began, so the row has moved.
    gs_move 1279 1023
    sleep 0.5
    e2e_screenshot "$E2E_WORK/$label-dragged7.png"
    gs_tiles_changed "$E2E_WORK/$label-idle7.png" "$E2E_WORK/$label-dragged7.png" ||
        e2e_fail "$label: the drag did not move the row"
    kill -0 "$pid" 2>/dev/null || e2e_fail "$label: the game ended during the drag"

    local hwm rss drivers libs heap anon
    cp "/proc/$pid/smaps" "$E2E_WORK/$label-game7.smaps" 2>/dev/null
    cp "/proc/$pid/status" "$E2E_WORK/$label-game7.status" 2>/dev/null
    hwm=$(awk '$1 == "VmHWM:" { print $2 }' "/proc/$pid/status")
    rss=$(awk '$1 == "VmRSS:" { print $2 }' "/proc/$pid/status")
    read -r drivers libs heap anon <<<"$(memory_kinds "$pid")"
    F[$label,memory]="$(awk -v k="$hwm" 'BEGIN { printf "%.1f", k / 1024 }') MiB (now $(awk -v k="$rss" 'BEGIN { printf "%.1f", k / 1024 }'): GL driver libraries $drivers, other libraries and program $libs, heap $heap, anonymous maps $anon)"
    e2e_stop "$label"
    export HOME=$saved_home TMPDIR=$saved_tmp DRAVO_GAME=$build/app/dravo-game
    unset DRAVO_PAINT_LOG
    GS_N=5
}

labels=(build)
if [ -z "$only" ]; then
session build "$build/app/dravo-game"
if [ -n "${BASELINE_GAME:-}" ]; then
    [ -x "$BASELINE_GAME" ] || e2e_fail "BASELINE_GAME=$BASELINE_GAME is not a program"
    labels+=(baseline)
    session baseline "$BASELINE_GAME"
fi
fi

# The peer: a sliding puzzle of the same kind from Debian, at rest in the same way.
peer=$(command -v sgt-sixteen || echo /usr/games/sgt-sixteen)
if [ -n "$only" ]; then
    peer_rest="not measured (MEASURE_ONLY=$only)"
elif [ -x "$peer" ]; then
    echo "== peer: $peer" >&2
    "$peer" >"$E2E_WORK/peer.out" 2>"$E2E_WORK/peer.err" &
    ppid_=$!
    E2E_PID[peer]=$ppid_
    timeout 15 xdotool search --sync --onlyvisible --pid "$ppid_" >/dev/null 2>&1 ||
        echo "note: no window of the peer seen" >&2
    gs_move 1279 1023
    sleep 3
    measure_cpu "$ppid_" 10
    peer_rest="$SHARE % (Xvfb $XSHARE %)"
    kill "$ppid_" 2>/dev/null
    wait "$ppid_" 2>/dev/null
    unset "E2E_PID[peer]"
else
    peer_rest="not measured (no $peer)"
fi

header="| figure | this build |"
rule="| --- | --- |"
if [ -n "${BASELINE_GAME:-}" ]; then
    header+=" baseline |"
    rule+=" --- |"
fi
header+=" goal |"
rule+=" --- |"
side=("$header" "$rule")
side_row()
{
    local line="| $1 |" l
    for l in "${labels[@]}"; do line+=" ${F[$l,$2]:-—} |"; done
    side+=("$line $3 |")
}
side_row "CPU share, start screen after the intro (logo morphing, cursor blinking)" start "≤ 6 %"
side_row "CPU share, game screen at rest (N = 5, pointer outside, game card turning)" rest "≤ 2 %"
side_row "CPU share, game screen with a hint arrow blinking" hint "≤ 10 %"
side_row "CPU share, dragging a row at N = 7" drag "≤ 60 %"
side_row "Paints while dragging a row at N = 7" drag_paints "≥ 50 board paints/s"
side_row "Peak resident memory (VmHWM) on the game screen at N = 7, by kind (MiB)" memory "≤ 160 MiB"
line="| CPU share at rest of the peer, \`sgt-sixteen\` (Debian sgt-puzzles) | $peer_rest |"
[ -z "${BASELINE_GAME:-}" ] || line+=" |"
side+=("$line — |")
side_how="Each figure: utime + stime of all threads of the process from /proc/PID/stat over 10 s (the drag: the 10 s of 500 pointer moves, one every 20 ms, xdotool), as a share of one core; the X server's share over the same time in brackets. Paints from the game's own paint log (DRAVO_PAINT_LOG: one line per GL canvas paint; a build without it shows none). Memory: VmHWM from /proc/PID/status after the drag; the breakdown is the current resident set from /proc/PID/smaps: file-backed GL driver libraries (Mesa, LLVM, libGL...), other file-backed libraries and the program, [heap], and anonymous mappings (llvmpipe keeps textures, render buffers and its JIT code there, together with large allocations of the program). The peer runs in the same Xvfb, the pointer outside its window. Busiest threads of this build: start screen ${F[build,start_busy]:-?}; at rest ${F[build,rest_busy]:-?}; dragging ${F[build,drag_busy]:-?}."

renderer=$(glxinfo -B 2>/dev/null | sed -n "s/^OpenGL renderer string: //p")
if [ "$quick" != 1 ] && [ -z "$only" ]; then
# --- 3. CPU time per board frame ---------------------------------------------------------
for n in 3 5 7; do
    echo "== board paint N=$n" >&2
    out=$("$board_bench" --size "$n" --frames 300) || e2e_fail "board bench N=$n"
    renderer=$(sed -n 's/^GL renderer: //p' <<<"$out")
    what=$(sed -n 's/^board paint //p' <<<"$out")
    read -r cpu wall <<<"$(sed -n 's/^CPU time per frame: \([0-9.]*\) ms *wall time per frame: \([0-9.]*\) ms/\1 \2/p' <<<"$out")"
    row "Board frame, N = $n" "$cpu ms CPU, $wall ms wall" \
        "\`dravo-board-bench --size $n\`: ${what}; process CPU (all threads) and wall per frame incl. swap and glFinish"
done

# --- 5. Unpacking the data archive -------------------------------------------------------
echo "== unpacking" >&2
out=$("$unpack_bench" "$archive" --runs 7) || e2e_fail "unpack bench"
read -r med files bytes <<<"$(sed -n 's/^unpack median \([0-9.]*\) ms.*), \([0-9]*\) files, \([0-9]*\) bytes/\1 \2 \3/p' <<<"$out")"
row "Unpacking default.cst ($(($(stat -c %s "$archive") / 1024)) KiB)" "$med ms" \
    "\`dravo-unpack-bench\`: the game's PrivateDataFolder + DataInstaller into a fresh private folder in TMPDIR (ext4, page cache warm), median of 7; $files files, $bytes bytes"

fi
if [ "$quick" != 1 ] && { [ -z "$only" ] || [ "$only" = settings ]; }; then
# --- 5b. Settings files of 1, 100 and 10,000 players ------------------------------------
echo "== settings store" >&2
out=$("$settings_bench" --runs 5 --players 1 100 10000) || e2e_fail "settings bench"
while read -r players bytes open wxopen blocks ondisk rss; do
    [ "$players" = players ] && continue
    row "Settings file of $players players ($((bytes / 1024)) KiB): open, one save" \
        "open $open ms (the wx file store: $wxopen ms); a save holds the game $blocks ms, on disk after $ondisk ms; peak memory $((rss / 1024)) MiB" \
        "\`dravo-settings-bench --runs 5\`: medians; open = the store, the settings and the saved-game question as at start-up; 13 groups per player (a saved game, statistics of every size and type); files in TMPDIR (ext4)"
done <<<"$out"
# Rounds alternate the three files (and this build with BASELINE_GAME), so a change in the
# machine's load hits all of them alike.
settings_runs=${MEASURE_SETTINGS_RUNS:-5}
settings_games=(build)
[ -z "${BASELINE_GAME:-}" ] || settings_games+=(baseline)
for players in 1 100 10000; do
    "$settings_bench" --write "$players" "$E2E_WORK/settings-$players.conf" ||
        e2e_fail "settings file of $players players"
    for g in "${settings_games[@]}"; do : >"$E2E_WORK/startup-settings-$g-$players"; done
done
for k in $(seq "$settings_runs"); do
    for players in 1 100 10000; do
        for g in "${settings_games[@]}"; do
            echo "== start-up of $g with $players players $k/$settings_runs" >&2
            game=$DRAVO_GAME
            [ "$g" = build ] || game=$BASELINE_GAME
            run=$E2E_WORK/startup-settings-$g-$players-$k
            mkdir -p "$run/home/.config" "$run/tmp"
            chmod 700 "$run/home" "$run/tmp"
            cp "$E2E_WORK/settings-$players.conf" "$run/home/.config/DravoAppPromo5.conf"
            HOME=$run/home TMPDIR=$run/tmp "$first_paint" --size "${start_w}x${start_h}" --poll 5 \
                -- "$game" "$E2E_WORK/unpacked" >"$run/out" 2>"$run/err" ||
                { cat "$run/err" >&2; e2e_fail "start-up of $g with $players players"; }
            read -r _ _ _ _ painted _ <"$run/out"
            echo "$painted" >>"$E2E_WORK/startup-settings-$g-$players"
        done
    done
done
for g in "${settings_games[@]}"; do
    m1=$(median <"$E2E_WORK/startup-settings-$g-1")
    m10k=$(median <"$E2E_WORK/startup-settings-$g-10000")
    label="this build"
    [ "$g" = build ] || label="baseline ($BASELINE_GAME)"
    row "Start-up to first painted frame with a settings file of 1 / 100 / 10,000 players, $label" \
        "$m1 / $(median <"$E2E_WORK/startup-settings-$g-100") / $m10k ms ($(awk -v a="$m1" -v b="$m10k" 'BEGIN { printf "%.2f", b / a }')× at 10,000; goal ≤ 2×)" \
        "median of $settings_runs runs each, files and games alternating; data already unpacked (as above), the file written by \`dravo-settings-bench --write\` (13 groups per player)"
done
fi
if [ "$quick" != 1 ] && [ -z "$only" ]; then

# --- 6. The hint tool --------------------------------------------------------------------
games=10000
for type in basic zen; do
    for n in 3 5 7; do
        echo "== hints $type N=$n" >&2
        out=$("$hints" --size "$n" --type "$type" --games "$games" --seed 1 | tail -n1)
        read -r _ solved _ stalled _ mean _ max _ rate <<<"$out"
        row "Hints, $type N = $n" "mean $mean / max $max moves, $rate games/s" \
            "\`dravo-hints --size $n --type $type --games $games --seed 1\`: $solved solved, $stalled stalled; games per CPU second (one thread)"
    done
done
fi

load_end=$(loadavg)
mesa=$(dpkg-query -W -f '${Version}' libgl1-mesa-dri 2>/dev/null || echo "?")
echo "Machine: $(lscpu | sed -n 's/^Model name: *//p' | head -n1), $(nproc) cores," \
    "$(awk '$1 == "MemTotal:" { printf "%.0f GiB", $2 / 1048576 }' /proc/meminfo);" \
    "load average $load_start at the start, $load_end at the end;" \
    "Xvfb 1280x1024x24 with Mesa $mesa software GL ($renderer)"
if [ "${#OP_GAMES[@]}" -gt 0 ]; then
    echo
    echo "Opening and closing, side by side (one run, alternating):"
    echo
    line="| figure |"; rule="| --- |"
    for l in "${OP_GAMES[@]}"; do
        case $l in build) line+=" this build |" ;; baseline) line+=" baseline |" ;; peer) line+=" sgt-sixteen |" ;; esac
        rule+=" --- |"
    done
    echo "$line goal |"
    echo "$rule --- |"
    op_row()
    {
        local line="| $1 |" l
        for l in "${OP_GAMES[@]}"; do line+=" ${OP[$l,$2]:-—} |"; done
        echo "$line $3 |"
    }
    op_row "Exec to the first painted start-screen frame, median (range) of $opening_runs" first \
        "≤ 2 × sgt-sixteen's median"
    op_row "Enter on the start screen to the first painted board, median (range) of $opening_sessions" board "≤ 300 ms"
    op_row "All-black looks at the game window, every 20 ms from Enter until the board shows" dark "none"
    op_row "Click on the closing screen to the end of the process, median (range) of $opening_sessions" exit "≤ 300 ms"
    echo
    echo "First frame: \`dravo-first-paint\` (fresh HOME and TMPDIR, X11 polled every 5 ms, painted = 32 sampled rows not one flat colour; the peer's window at whatever size it takes). Board: \`x11-window-watch\` presses Return through xdotool after the name is typed, then looks at the game window every 20 ms until the board's rectangle is not one flat colour; an all-black look is 32 sampled rows with mean grey < 0.04. Exit: from xdotool's click on the closing screen's logo until /proc shows the process ended (polled every 5 ms); the saves were written when the game window closed, before the closing screen, and are checked in the configuration file afterwards. The peer's exit is its q key."
    if [ -n "$BREAKDOWN" ]; then
        echo
        echo "Start-up breakdown of this build (DRAVO_STARTUP_LOG marks, ms from exec, median of $opening_runs):"
        echo
        echo "| mark | ms from exec | range |"
        echo "| --- | --- | --- |"
        echo "$BREAKDOWN"
    fi
fi
if [ -z "$only" ]; then
echo
echo "Drawing on demand, side by side (one run):"
echo
printf '%s\n' "${side[@]}"
echo
echo "$side_how"
echo
fi
if [ "${#rows[@]}" -gt 0 ]; then
    echo "| figure | value | how measured |"
    echo "| --- | --- | --- |"
    printf '%s\n' "${rows[@]}"
fi
