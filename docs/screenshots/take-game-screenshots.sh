#!/usr/bin/env bash
# Takes the pictures of the game screen in this folder: for each board size, normal play,
# the game choices open, the statistics card, a hint and the bonus card after a win; the
# setup page of the 5 x 5 game and the first game of a 3 x 3 series.
# Usage: take-game-screenshots.sh BUILD_DIR   (the build must have the game data)
set -u
build=$(cd "${1:?build folder}" && pwd)
out=$(cd "$(dirname "$0")" && pwd)
source "$(dirname "$0")/../../tests/e2e/lib/opening.sh"
e2e_use_build "$build"
e2e_prepare

for n in 3 5 7; do
    rm -f "$(gs_config)"
    e2e_open_size "$n"
    gs_geometry
    gs_move 5 5
    sleep 1.5
    gs_shot "$out/game-${n}x${n}.png"

    gs_open_choices
    sleep 0.3
    gs_shot "$out/game-${n}x${n}-choices.png"
    gs_move 5 5
    sleep 0.3

    gs_menu 1
    sleep 0.5
    gs_shot "$out/game-${n}x${n}-statistics.png"
    gs_move 5 5
    sleep 0.3

    read -r x y <<<"$(gs_point hint:)"
    gs_click_at "$x" "$y"
    gs_move 5 5
    sleep 1.5
    gs_shot "$out/game-${n}x${n}-hint.png"
    if [ "$n" = 5 ]; then
        gs_menu 0
        sleep 0.5
        gs_shot "$out/game-5x5-setup.png"
        gs_move 5 5
        sleep 0.3
    fi
    # Ending the game saves it under the player's name.
    ss_quit game

    # The same goal, one row drag from a win: row 0 (the last line of the text) turned
    # one cell to the right. "last game" on the start screen continues it.
    value=$(awk -v group="[$SS_NAME]" '/^\[/ { inside = ($0 == group); next }
            inside && sub(/^OldGameData=/, "") { print }' "$(gs_config)")
    [ -n "$value" ] || e2e_fail "no saved game of $SS_NAME in $(gs_config)"
    goal=$(printf '%b' "$value" | sed -n "3,$((2 + n))p")
    row0=$(printf '%s\n' "$goal" | tail -n1 | awk '{ printf "%s ", $NF; for (i = 1; i < NF; ++i) printf "%s ", $i }')
    board=$(printf '%s\n' "$goal" | head -n $((n - 1)); printf '%s\n' "$row0")
    text=$(printf '%s\n%s\n%s\n\n%s\n%s\n\n%s\n%s\n\n0\n0\n0\n0\n' "$n" "$n" "$goal" "$n" "$board" "$n" "$board")
    printf '[%s]\nOldGameData=%s\n' "$SS_NAME" \
        "$(printf '%s' "$text" | awk '{ printf "%s\\n", $0 }')" >"$(gs_config)"
    e2e_open_game game last
    read -r x0 y0 <<<"$(gs_cell 0 2 "$n")"
    read -r x1 _ <<<"$(gs_cell 0 1 "$n")"
    gs_drag "$x0" "$y0" "$x1" "$y0"
    gs_move 5 5
    sleep 1.5
    gs_shot "$out/game-${n}x${n}-bonus.png"
    ss_quit game
done

rm -f "$(gs_config)"
e2e_open_size 3
gs_choose dv3:
gs_geometry
gs_move 5 5
sleep 1.5
gs_shot "$out/game-3x3-series.png"
ss_quit game
echo "pictures in $out"
