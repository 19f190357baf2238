#!/usr/bin/env bash
# Takes the pictures of keyboard play in this folder: for each board size, the keyboard
# cursor and the hint arrow, after each of a few moves played with h (an arrow that
# crosses the board's edge shows as two pieces).
# Usage: take-keyboard-screenshots.sh BUILD_DIR [MOVES] [OUT_DIR]
# (the build must have the game data; the pictures go to OUT_DIR, by default this folder)
set -u
build=$(cd "${1:?build folder}" && pwd)
moves=${2:-6}
out=$(cd "${3:-$(dirname "$0")}" && pwd)
here=$(cd "$(dirname "$0")/../../tests/e2e" && pwd)
export DRAVO_GAME=$build/app/dravo-game DRAVO_GAME_DIR=$build/app
export DRAVO_CLOSE_WINDOW=$build/tests/e2e/x11-close-window
source "$here/lib/harness.sh"
source "$here/lib/game_screen.sh"
source "$here/lib/start_screen.sh"
e2e_require_data
e2e_init

shot()
{
    gs_geometry
    import -window root -crop "${GS_W}x${GS_H}+${GS_X}+${GS_Y}" +repage "$out/$1"
}

for n in 3 5 7; do
    GS_N=5
    rm -f "$(gs_config)"
    e2e_start game
    ss_pass "${E2E_PID[game]}"
    gs_find_window "${E2E_PID[game]}"
    if [ "$n" != 5 ]; then
        read -r x y <<<"$(gs_point matrix_menu:)"
        gs_move "$x" "$y"
        sleep 0.3
        read -r x y <<<"$(gs_point "dv_${n}_b:")"
        gs_click_at "$x" "$y"
        sleep 1
    fi
    GS_N=$n
    # The keys reach the window under the pointer: rest it on the clock, off the board.
    read -r x y <<<"$(gs_point time:)"
    gs_move "$x" "$y"
    sleep 0.5
    e2e_key Right Down h
    sleep 1.5
    shot "keys-${n}x${n}-0.png"
    for i in $(seq "$moves"); do
        e2e_key h
        sleep 0.3
        # A new hint may be needed after the last move of the one before.
        e2e_key Down Right
        sleep 1.5
        shot "keys-${n}x${n}-$i.png"
    done
    ss_quit game
done
echo "pictures in $out"
