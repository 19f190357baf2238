#!/usr/bin/env bash
# Takes the pictures of the game on a desktop scaled by 2 (GDK_SCALE=2, as on a
# high-density screen) in this folder: the 5 x 5 game screen, with the game choices open,
# and a help page. The window takes the double-size pictures there.
# Usage: take-scaled-screenshots.sh BUILD_DIR   (the build must have the game data)
set -u
build=$(cd "${1:?build folder}" && pwd)
out=$(cd "$(dirname "$0")" && pwd)
here=$(cd "$(dirname "$0")/../../tests/e2e" && pwd)
export DRAVO_GAME=$build/app/dravo-game DRAVO_GAME_DIR=$build/app
export DRAVO_CLOSE_WINDOW=$build/tests/e2e/x11-close-window
source "$here/lib/harness.sh"
source "$here/lib/game_screen.sh"
source "$here/lib/start_screen.sh"
e2e_require_data
export E2E_SCREEN=3200x2400
e2e_init
export GDK_SCALE=2

shot()
{
    gs_geometry
    import -window root -crop "${GS_W}x${GS_H}+${GS_X}+${GS_Y}" +repage "$out/$1"
}

GS_N=5
e2e_start game
ss_pass "${E2E_PID[game]}"
gs_find_window "${E2E_PID[game]}"
gs_geometry
gs_move 5 5
sleep 1.5
shot game-5x5-scale2.png

read -r x y <<<"$(gs_point matrix_menu:)"
gs_move $((x - 4)) "$y"
sleep 0.3
gs_move "$x" "$y"
sleep 0.8
shot game-5x5-scale2-choices.png
gs_move 5 5
sleep 0.3

gs_menu 2
sleep 0.8
shot game-5x5-scale2-help.png
gs_move 5 5
ss_quit game
echo "pictures in $out"
