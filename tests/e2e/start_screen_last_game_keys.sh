#!/usr/bin/env bash
# Without a saved game for the typed name, LAST GAME (by Ctrl+Enter or by a click) says so
# on the start screen and the screen stays; Enter then deals a new game.
source "$(dirname "$0")/lib/opening.sh"
e2e_prepare

e2e_start game
pid=${E2E_PID[game]}
ss_name_entry "$pid"
e2e_type "NOSAVE"
ss_wait_name_entry
ss_shot "$E2E_WORK/typed.png"
read -r lx ly lw lh <<<"$(ss_rect start message:)"
[ -n "$lh" ] || e2e_fail "no message: key in the start layout"

e2e_key ctrl+Return
! ss_gone "$pid" 1 || e2e_fail "Ctrl+Enter without a saved game left the start screen"
ss_shot "$E2E_WORK/told.png"
gs_changed "$E2E_WORK/typed.png" "$E2E_WORK/told.png" "$lx" "$ly" "$lw" "$lh" ||
    e2e_fail "Ctrl+Enter without a saved game showed no line"

# A click on the dimmed button says the same and stays too.
e2e_key BackSpace
gs_move "$SS_PX" "$SS_PY"
sleep 0.5
ss_shot "$E2E_WORK/cleared.png"
gs_changed "$E2E_WORK/told.png" "$E2E_WORK/cleared.png" "$lx" "$ly" "$lw" "$lh" ||
    e2e_fail "the line stayed after the name changed"
ss_inert "$pid" last "a click on LAST GAME without a saved game left the start screen"
sleep 0.5
ss_shot "$E2E_WORK/clicked.png"
gs_changed "$E2E_WORK/cleared.png" "$E2E_WORK/clicked.png" "$lx" "$ly" "$lw" "$lh" ||
    e2e_fail "a click on LAST GAME without a saved game showed no line"

gs_move "$SS_PX" "$SS_PY"
e2e_key Return
ss_gone "$pid" || e2e_fail "Enter did not start a new game"
gs_find_window "$pid"
ss_quit game
[ "${E2E_STATUS[game]}" = 0 ] || e2e_fail "the game ended with ${E2E_STATUS[game]}"
echo "PASS"
