#!/usr/bin/env bash
# Measures the game's performance figures side by side in one run and prints them as a
# Markdown table: start-up to the first painted frame, CPU share while idle and while
# dragging, CPU time per board frame, peak memory, unpacking time, and the hint tool.
#
#   bench/measure.sh [BUILD_DIR] [TOOLS_BUILD_DIR]
#
# BUILD_DIR (default build/) holds the game and its data (app/dravo-game, app/default.cst).
# The measuring tools are built in TOOLS_BUILD_DIR (default: BUILD_DIR) first, unless
# MEASURE_NO_BUILD=1. Everything runs under a virtual display of its own (Xvfb, software GL).
# Progress goes to standard error, the table to standard output.
set -u

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd) || exit 2
tools=$(cd "${2:-$build}" && pwd) || exit 2

export DRAVO_GAME=$build/app/dravo-game
export DRAVO_GAME_DIR=$build/app
export DRAVO_CLOSE_WINDOW=$tools/tests/e2e/x11-close-window
archive=$DRAVO_GAME_DIR/default.cst
if [ ! -x "$DRAVO_GAME" ] || [ ! -f "$archive" ]; then
    echo "no game or data in $build/app (configure with the data area and build dravo-game)" >&2
    exit 2
fi

if [ "${MEASURE_NO_BUILD:-0}" != 1 ]; then
    echo "== building the measuring tools in $tools" >&2
    cmake --build "$tools" -j2 --target dravo-hints dravo-board-bench dravo-unpack-bench \
        dravo-first-paint x11-close-window >&2 || exit 2
fi
first_paint=$tools/bench/firstpaint/dravo-first-paint
board_bench=$tools/bench/board/dravo-board-bench
unpack_bench=$tools/bench/unpack/dravo-unpack-bench
hints=$tools/bench/dravo-hints

source "$root/tests/e2e/lib/harness.sh"
source "$root/tests/e2e/lib/start_screen.sh"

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

# --- 1. Start-up to the first painted frame of the start screen -------------------------
read -r _ _ _ start_h start_w <<<"$(unzip -p "$archive" prozori-start.dat | awk '$1 == "size:"')"
[ -n "${start_w:-}" ] || e2e_fail "no size: in prozori-start.dat of the archive"
unzip -q "$archive" -d "$E2E_WORK/unpacked"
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

# --- 2. and 4. CPU share idle and while dragging a row; peak memory ----------------------
echo "== game session" >&2
e2e_start game
pid=${E2E_PID[game]}
ss_pass "$pid"
gs_find_window "$pid"
read -r yr yc <<<"$(gs_yin_yang)"
[ -n "$yc" ] || e2e_fail "no yin-yang found on the board"
gs_move "$((GS_X + GS_W - 2))" "$((GS_Y + 2))"
sleep 2

cpu_share()
{
    awk -v t="$1" -v w="$2" -v hz="$hz" 'BEGIN { printf "%.1f", 100 * t / hz / w }'
}
e2e_screenshot "$E2E_WORK/idle.png"
task_ticks "$pid" >"$E2E_WORK/idle-0"
t0=$(cpu_ticks "$pid") x0=$(cpu_ticks "$E2E_XVFB_PID") m0=$(cpu_ticks "$pid/task/$pid") w0=$(now)
sleep 10
t1=$(cpu_ticks "$pid") x1=$(cpu_ticks "$E2E_XVFB_PID") m1=$(cpu_ticks "$pid/task/$pid") w1=$(now)
task_ticks "$pid" >"$E2E_WORK/idle-1"
threads=$(find "/proc/$pid/task" -mindepth 1 -maxdepth 1 | wc -l)
wall=$(awk -v a="$w0" -v b="$w1" 'BEGIN { printf "%.2f", b - a }')
row "CPU share, game screen idle" \
    "$(cpu_share $((t1 - t0)) "$wall") % of one core (main thread $(cpu_share $((m1 - m0)) "$wall") %; Xvfb $(cpu_share $((x1 - x0)) "$wall") %)" \
    "utime+stime of all $threads threads of the game from /proc/PID/stat over ${wall} s (busiest threads from /proc/PID/task/*/stat: $(busiest "$E2E_WORK/idle-0" "$E2E_WORK/idle-1" "$wall"); the same for the Xvfb server), N = 5 basic game, pointer outside the board"

# A row without the yin-yang, pressed at its middle tile and moved to and fro over two
# cells, 50 pointer moves a second, in one xdotool call.
r=$(((yr + 1) % 5))
read -r xa y <<<"$(gs_cell "$r" 1)"
read -r xc _ <<<"$(gs_cell "$r" 2)"
read -r xb _ <<<"$(gs_cell "$r" 3)"
moves=$(awk -v a="$xa" -v b="$xb" -v y="$y" 'BEGIN {
        for (i = 1; i <= 500; i++) { p = (i % 100) / 100; f = p < 0.5 ? 2 * p : 2 - 2 * p
            printf "mousemove %d %d sleep 0.02 ", a + (b - a) * f + 0.5, y } }')
xdotool mousemove "$xc" "$y"
sleep 0.3
xdotool mousedown 1
task_ticks "$pid" >"$E2E_WORK/drag-0"
t0=$(cpu_ticks "$pid") x0=$(cpu_ticks "$E2E_XVFB_PID") m0=$(cpu_ticks "$pid/task/$pid") w0=$(now)
# shellcheck disable=SC2086
xdotool $moves
t1=$(cpu_ticks "$pid") x1=$(cpu_ticks "$E2E_XVFB_PID") m1=$(cpu_ticks "$pid/task/$pid") w1=$(now)
task_ticks "$pid" >"$E2E_WORK/drag-1"
xdotool mouseup 1
wall=$(awk -v a="$w0" -v b="$w1" 'BEGIN { printf "%.2f", b - a }')
sleep 1
# The drag was real: it ends one cell left of where it began, so the row has moved.
gs_move "$((GS_X + GS_W - 2))" "$((GS_Y + 2))"
sleep 0.5
e2e_screenshot "$E2E_WORK/dragged.png"
gs_tiles_changed "$E2E_WORK/idle.png" "$E2E_WORK/dragged.png" ||
    e2e_fail "the drag did not move the row"
row "CPU share, dragging a row" \
    "$(cpu_share $((t1 - t0)) "$wall") % of one core (main thread $(cpu_share $((m1 - m0)) "$wall") %; Xvfb $(cpu_share $((x1 - x0)) "$wall") %)" \
    "as above over ${wall} s (busiest threads: $(busiest "$E2E_WORK/drag-0" "$E2E_WORK/drag-1" "$wall")) while the left button holds a tile of row $r and the pointer goes to and fro between its cells 1 and 3 (xdotool, a move every 20 ms), released at the end"
kill -0 "$pid" 2>/dev/null || e2e_fail "the game ended during the drag"
hwm=$(awk '$1 == "VmHWM:" { print $2 }' "/proc/$pid/status")
rss=$(awk '$1 == "VmRSS:" { print $2 }' "/proc/$pid/status")
row "Peak resident memory of the game" \
    "$(awk -v k="$hwm" 'BEGIN { printf "%.1f", k / 1024 }') MiB (now $(awk -v k="$rss" 'BEGIN { printf "%.1f", k / 1024 }') MiB)" \
    "VmHWM (VmRSS) from /proc/PID/status after start screen, idle game screen and the drag"
e2e_stop game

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

load_end=$(loadavg)
mesa=$(dpkg-query -W -f '${Version}' libgl1-mesa-dri 2>/dev/null || echo "?")
echo "Machine: $(lscpu | sed -n 's/^Model name: *//p' | head -n1), $(nproc) cores," \
    "$(awk '$1 == "MemTotal:" { printf "%.0f GiB", $2 / 1048576 }' /proc/meminfo);" \
    "load average $load_start at the start, $load_end at the end;" \
    "Xvfb 1280x1024x24 with Mesa $mesa software GL ($renderer)"
echo
echo "| figure | value | how measured |"
echo "| --- | --- | --- |"
printf '%s\n' "${rows[@]}"
