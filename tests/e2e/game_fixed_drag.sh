#!/usr/bin/env bash
# In a fixed game the yin-yang stays put: neither its row nor the yin-yang itself can be
# dragged, and such drags cost no move; other rows drag as usual.
source "$(dirname "$0")/lib/opening.sh"
e2e_prepare win 3

e2e_open_game game last

# The yin-yang's row (row 2), taken by its first cell; then the yin-yang itself.
read -r x0 y0 <<<"$(gs_cell 2 0)"
read -r x1 _ <<<"$(gs_cell 2 1)"
gs_drag "$x0" "$y0" "$x1" "$y0"
read -r x0 y0 <<<"$(gs_cell 2 2)"
read -r x1 y1 <<<"$(gs_cell 3 3)"
gs_drag "$x0" "$y0" "$x1" "$y1"
# The top row one cell to the right.
read -r x0 y0 <<<"$(gs_cell 0 1)"
read -r x1 _ <<<"$(gs_cell 0 2)"
gs_drag "$x0" "$y0" "$x1" "$y0"

ss_quit game
[ "${E2E_STATUS[game]}" = 0 ] || e2e_fail "the game ended with ${E2E_STATUS[game]}"
[ "$(gs_saved_type)" = 3 ] || e2e_fail "saved game type $(gs_saved_type), not fixed (3)"
# Only row 0 (the last five numbers) moved: two cells right of the goal.
want='5 3 1 4 2 4 5 1 2 3 6 6 0 6 6 3 2 1 5 4 3 5 2 4 1 '
[ "$(gs_saved_board 1)" = "$want" ] || e2e_fail "saved board '$(gs_saved_board 1)', not '$want'"
[ "$(gs_saved_moves)" = 1 ] || e2e_fail "$(gs_saved_moves) moves counted, not 1"
echo "PASS"
