#!/usr/bin/env bash
# Pointing at the game card opens the game choices; choosing "5 x 5 zen" starts that game,
# which is the game saved at exit.
source "$(dirname "$0")/lib/opening.sh"
e2e_prepare

e2e_open_game game
gs_wait_faded

read -r rx ry rw rh <<<"$(gs_region matrix_menu:)"
gs_move 5 5
sleep 0.5
e2e_screenshot "$E2E_WORK/closed.png"
gs_open_choices
e2e_screenshot "$E2E_WORK/open.png"
gs_changed "$E2E_WORK/closed.png" "$E2E_WORK/open.png" "$rx" "$ry" "$rw" "$rh" ||
    e2e_fail "pointing at the game card did not open the game choices"

# Across the card onto the choice, which keeps the choices open, and click it.
read -r x y <<<"$(gs_point dv_5_z:)"
gs_click_at "$x" "$y"
# Leaving the card closes the choices again.
gs_move 5 5
sleep 0.5
e2e_screenshot "$E2E_WORK/after.png"
gs_changed "$E2E_WORK/closed.png" "$E2E_WORK/after.png" "$rx" "$ry" "$rw" "$rh" &&
    ! gs_changed "$E2E_WORK/open.png" "$E2E_WORK/after.png" "$rx" "$ry" "$rw" "$rh" &&
    e2e_fail "the game choices stayed open"

ss_quit game
[ "${E2E_STATUS[game]}" = 0 ] || e2e_fail "the game ended with ${E2E_STATUS[game]}"
[ "$(gs_saved_field 0)" = 5 ] || e2e_fail "saved size $(gs_saved_field 0), not 5"
[ "$(gs_saved_type 5)" = 5 ] || e2e_fail "saved game type $(gs_saved_type 5), not zen (5)"
echo "PASS"
