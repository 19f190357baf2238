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
source "$(dirname "$0")/../../tests/e2e/lib/opening.sh"
e2e_use_build "$build"
e2e_prepare

for n in 3 5 7; do
    rm -f "$(gs_config)"
    e2e_open_size "$n"
    # The keys reach the window under the pointer: rest it on the clock, off the board.
    read -r x y <<<"$(gs_point time:)"
    gs_move "$x" "$y"
    sleep 0.5
    e2e_key Right Down h
    sleep 1.5
    gs_shot "$out/keys-${n}x${n}-0.png"
    for i in $(seq "$moves"); do
        e2e_key h
        sleep 0.3
        # A new hint may be needed after the last move of the one before.
        e2e_key Down Right
        sleep 1.5
        gs_shot "$out/keys-${n}x${n}-$i.png"
    done
    ss_quit game
done
echo "pictures in $out"
