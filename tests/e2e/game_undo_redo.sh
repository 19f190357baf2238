#!/usr/bin/env bash
# A row drag is counted as a move; undo puts the board back and redo makes the move again.
source "$(dirname "$0")/lib/opening.sh"
e2e_prepare win
gs_paint_log
# Each screenshot waits until the board has been still for a second after the action's
# paints, however slowly a busy machine animates it.
settled() { gs_wait_still 30 "$1" 1000; }

e2e_open_game game last
gs_move 5 5
gs_wait_still 30 "" 1000
e2e_screenshot "$E2E_WORK/start.png"

# The top row one cell further to the right: away from the win.
read -r x0 y0 <<<"$(gs_cell 0 1)"
read -r x1 _ <<<"$(gs_cell 0 2)"
p=$(gs_paint_lines)
gs_drag "$x0" "$y0" "$x1" "$y0"
gs_move 5 5
# Until the tile under the pointer has stopped wobbling.
settled "$p"
e2e_screenshot "$E2E_WORK/moved.png"
gs_tiles_changed "$E2E_WORK/start.png" "$E2E_WORK/moved.png" ||
    e2e_fail "the drag did not move the row"

read -r ux uy <<<"$(gs_point undo:)"
read -r rx ry <<<"$(gs_point redo:)"
p=$(gs_paint_lines)
gs_click_at "$ux" "$uy"
gs_move 5 5
settled "$p"
e2e_screenshot "$E2E_WORK/undone.png"
gs_tiles_changed "$E2E_WORK/start.png" "$E2E_WORK/undone.png" &&
    e2e_fail "undo did not restore the board"

p=$(gs_paint_lines)
gs_click_at "$rx" "$ry"
gs_move 5 5
settled "$p"
e2e_screenshot "$E2E_WORK/redone.png"
gs_tiles_changed "$E2E_WORK/moved.png" "$E2E_WORK/redone.png" &&
    e2e_fail "redo did not make the move again"

# Undo while the yin-yang spins: the exchange is made whole, as a move, before the undo
# acts, so the undo takes back the exchange and leaves the redone board.
read -r yr yc <<<"$(gs_yin_yang)" || e2e_fail "no yin-yang found"
read -r yx yy <<<"$(gs_cell "$yr" "$yc")"
p=$(gs_paint_lines)
xdotool mousemove "$yx" "$yy" click --repeat 2 --delay 80 1
xdotool mousemove "$((ux - 3))" "$((uy - 2))" sleep 0.1 mousemove "$ux" "$uy" sleep 0.1 click 1
gs_move 5 5
settled "$p"
e2e_screenshot "$E2E_WORK/spin-undone.png"
gs_tiles_changed "$E2E_WORK/redone.png" "$E2E_WORK/spin-undone.png" &&
    e2e_fail "undo during the exchange's spin left a board other than the one before it"

ss_quit game
[ "${E2E_STATUS[game]}" = 0 ] || e2e_fail "the game ended with ${E2E_STATUS[game]}"
# Row 0 (the last line of the text) turned two cells to the right of the goal.
want='5 3 1 4 2 4 5 1 2 3 6 6 0 6 6 3 2 1 5 4 3 5 2 4 1 '
[ "$(gs_saved_board 1)" = "$want" ] || e2e_fail "saved board '$(gs_saved_board 1)'"
[ "$(gs_saved_moves)" -ge 1 ] || e2e_fail "the move was not counted"
echo "PASS"
