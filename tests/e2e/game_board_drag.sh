#!/usr/bin/env bash
# Dragging on the board: the yin-yang carries the whole torus along and costs no move; a row
# drag moves its row and counts one move; the drag that solves the board plays the win
# sound and records the win in the player's statistics.
source "$(dirname "$0")/lib/opening.sh"
e2e_prepare win

e2e_open_game game last

# The yin-yang (the middle cell) one cell to the right: every row turns with it.
read -r x0 y0 <<<"$(gs_cell 2 2)"
read -r x1 _ <<<"$(gs_cell 2 3)"
gs_drag "$x0" "$y0" "$x1" "$y0"

# The top row one cell to the left puts it in line with the rest again: solved.
read -r x0 y0 <<<"$(gs_cell 0 2)"
read -r x1 _ <<<"$(gs_cell 0 1)"
gs_drag_hold "$x0" "$y0" "$x1" "$y0"
mark=$(e2e_wav_mark)
gs_release
for i in $(seq 30); do
    grep -A5 "^\\[$SS_NAME/DV5/BASIC\\]" "$(gs_config)" | grep -q '^TotalWins=1$' && break
    [ "$i" -lt 30 ] || e2e_fail "the win is not in the statistics"
    sleep 0.1
done
# Let the win sound play out before the end.
sleep 1.5

ss_quit game
[ "${E2E_STATUS[game]}" = 0 ] || e2e_fail "the game ended with ${E2E_STATUS[game]}"
# The goal with every row one cell further right (row 0 is the last five numbers).
want='2 5 3 1 4 3 4 5 1 2 6 6 6 0 6 4 3 2 1 5 5 2 4 1 3 '
[ "$(gs_saved_board 1)" = "$want" ] || e2e_fail "saved board '$(gs_saved_board 1)', not '$want'"
[ "$(gs_saved_moves)" = 1 ] || e2e_fail "$(gs_saved_moves) moves counted, not 1"
# The move and path sounds are over within about a second; the win sound lasts longer.
burst=$(e2e_wav_burst "$mark")
awk -v b="$burst" 'BEGIN { exit !(b > 1.05) }' ||
    e2e_fail "no win sound: the sound lasted ${burst}s"
echo "PASS: sound after the win ${burst}s"
