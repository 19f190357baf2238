#!/usr/bin/env bash
# A path moved with the keys alone. The game one move from a win has code 6 on its whole
# path (the yin-yang's row). Enter on one of its tiles takes the path, Up carries it one
# cell, Enter lets it go: every column of the path slides so that the 6s land on the path
# above, one move is counted, and afterwards no tile sways (the board stops drawing).
source "$(dirname "$0")/lib/opening.sh"
e2e_prepare win
gs_paint_log

e2e_open_game game last
gs_wait_faded
# The pointer rests on the clock, off the board, and does not move again.
read -r x y <<<"$(gs_point time:)"
gs_move "$x" "$y"
sleep 0.5
e2e_screenshot "$E2E_WORK/before.png"

# The first arrow shows the cursor on the top left cell; two more take it to row 2.
e2e_key Down
e2e_key Down
e2e_key Down
sleep 0.3
e2e_key Return
sleep 0.5
e2e_key Up
sleep 1
e2e_key Return
kill -0 "${E2E_PID[game]}" 2>/dev/null || e2e_fail "the game ended during the path move"

# Still means no tile sways: a tilted tile swings every second and keeps the board drawing.
gs_wait_still 10
a=$(gs_paint_lines)
sleep 2.5
b=$(gs_paint_lines)
swaying=$(gs_paints "$a" "$b" board)
[ "$swaying" = 0 ] || e2e_fail "$swaying board paints 2.5 s after the move: a tile still sways"
e2e_screenshot "$E2E_WORK/after.png"
gs_tiles_changed "$E2E_WORK/before.png" "$E2E_WORK/after.png" || e2e_fail "the board shows no move"

ss_quit game
[ "${E2E_STATUS[game]}" = 0 ] || e2e_fail "the game ended with ${E2E_STATUS[game]}"
# Columns 0 and 3 moved up by one and two cells, columns 1 and 4 down by two and one; the
# yin-yang's column stayed. Rows as saved, the last first.
want='5 6 1 5 3 5 2 1 1 6 4 2 0 4 4 6 3 1 2 3 3 5 4 6 2 '
[ "$(gs_saved_board 1)" = "$want" ] || e2e_fail "saved board '$(gs_saved_board 1)', not '$want'"
[ "$(gs_saved_moves)" = 1 ] || e2e_fail "$(gs_saved_moves) moves counted, not 1"
echo "PASS"
