#!/usr/bin/env bash
# Takes the pictures of the game on a desktop scaled by 2 (GDK_SCALE=2, as on a
# high-density screen) in this folder: the 5 x 5 game screen, with the game choices open,
# and a help page. The window takes the double-size pictures there.
# Usage: take-scaled-screenshots.sh BUILD_DIR   (the build must have the game data)
set -u
build=$(cd "${1:?build folder}" && pwd)
out=$(cd "$(dirname "$0")" && pwd)
source "$(dirname "$0")/../../tests/e2e/lib/opening.sh"
e2e_use_build "$build"
export E2E_SCREEN=3200x2400
e2e_prepare
export GDK_SCALE=2

GS_N=5
e2e_open_game game
gs_geometry
gs_move 5 5
sleep 1.5
gs_shot "$out/game-5x5-scale2.png"

gs_open_choices
sleep 0.3
gs_shot "$out/game-5x5-scale2-choices.png"
gs_move 5 5
sleep 0.3

gs_menu 2
sleep 0.8
gs_shot "$out/game-5x5-scale2-help.png"
gs_move 5 5
ss_quit game
echo "pictures in $out"
