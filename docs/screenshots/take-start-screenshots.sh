#!/usr/bin/env bash
# Takes the pictures of the start screen (the intro, the name entry, a key the name does
# not take) and of the closing screen in this folder.
# Usage: take-start-screenshots.sh BUILD_DIR   (the build must have the game data)
set -u
build=$(cd "${1:?build folder}" && pwd)
out=$(cd "$(dirname "$0")" && pwd)
source "$(dirname "$0")/../../tests/e2e/lib/opening.sh"
e2e_use_build "$build"
e2e_prepare

e2e_start game
pid=${E2E_PID[game]}
ss_wait_dialog "$pid" start
# Into the intro, where the board has built up.
sleep 2.5
ss_shot "$out/start-video.png"
read -r x y <<<"$(ss_point start torus:)"
xdotool mousemove "$x" "$y"
e2e_key space
e2e_type "$SS_NAME"
ss_wait_name_entry
# The pointer on "new game" shows its hover picture.
read -r x y <<<"$(ss_point start new_game:)"
xdotool mousemove "$((x - 3))" "$y"
sleep 0.2
xdotool mousemove "$x" "$y"
sleep 0.5
ss_shot "$out/start-name.png"
# A space is not taken: the card says so under the name.
e2e_type " "
sleep 0.5
ss_shot "$out/start-name-refused.png"
xdotool click 1
ss_gone "$pid" || e2e_fail "the start screen stayed"

gs_find_window "$pid"
gs_wait_faded
# Ctrl+Q leads to the closing screen (a window close ends the game at once); the keys
# reach the window under the pointer.
read -r x y <<<"$(gs_point time:)"
gs_move "$x" "$y"
e2e_key ctrl+q
ss_wait_dialog "$pid" end
sleep 1.5
ss_shot "$out/closing.png"
ss_dismiss_closing "$pid"
e2e_wait_exit "$pid" 10
unset "E2E_PID[game]"
echo "pictures in $out"
