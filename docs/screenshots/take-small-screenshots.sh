#!/usr/bin/env bash
# Takes the picture of the whole 1024 x 600 screen with the game shrunk to fit it and a
# hint shown, in this folder.
# Usage: take-small-screenshots.sh BUILD_DIR   (the build must have the game data)
set -u
build=$(cd "${1:?build folder}" && pwd)
out=$(cd "$(dirname "$0")" && pwd)
source "$(dirname "$0")/../../tests/e2e/lib/opening.sh"
e2e_use_build "$build"
export E2E_SCREEN=1024x600
e2e_prepare

GS_N=5
e2e_open_game game
gs_geometry
read -r x y <<<"$(gs_point hint:)"
gs_click_at "$x" "$y"
gs_move 5 5
sleep 1.5
e2e_screenshot "$out/game-1024x600.png"
ss_quit game
echo "pictures in $out"
