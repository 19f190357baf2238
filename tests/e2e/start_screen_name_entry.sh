#!/usr/bin/env bash
# The start screen: after the intro the start picture fades in with the name entry; without
# a name no choice reacts; the name takes letters (as capitals) and digits only, and
# backspace; "last game" does nothing for a player without a saved game. The closing
# screen ends the program with success on a click outside its buttons.
source "$(dirname "$0")/lib/opening.sh"
e2e_prepare

e2e_start game
pid=${E2E_PID[game]}
ss_name_entry "$pid"

# The choices take a name already while the picture fades in.
ss_inert "$pid" new "new game reacts without a name"
ss_inert "$pid" last "last game reacts without a name"
xdotool mousemove "$SS_PX" "$SS_PY"
e2e_key BackSpace
e2e_type x
e2e_key BackSpace
e2e_type "a-b.1"
ss_inert "$pid" last "last game reacts for a player without a saved game"
ss_wait_name_entry
ss_click_key start new_game:
ss_gone "$pid" || e2e_fail "new game did not end the start screen"

gs_find_window "$pid"
ss_quit game
[ "${E2E_STATUS[game]}" = 0 ] || e2e_fail "the game ended with ${E2E_STATUS[game]}"
[ "$(SS_NAME=AB1 gs_saved_field 0)" = 5 ] ||
    e2e_fail "no saved game of AB1 in: $(grep '^\[' "$(gs_config)")"
echo "PASS"
