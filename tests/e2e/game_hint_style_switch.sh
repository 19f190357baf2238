#!/usr/bin/env bash
# Hints take the shortest way until the setup page switches them to path by path: then the
# hint button gives the path-by-path solvers' hint again, and the choice is kept.
source "$(dirname "$0")/lib/opening.sh"
e2e_prepare

DRAVO_HINT_TRACE=1 e2e_start game
pid=${E2E_PID[game]}
err=$E2E_WORK/game.err
ss_pass "$pid" "$SS_NAME" new
gs_find_window "$pid"
gs_wait_faded

mark=$(stat -c %s "$err")
gs_ask_hint "$err" || e2e_fail "no shortest hint"
tail -c +"$((mark + 1))" "$err" | grep -q '^Shortest way, [0-9]* moves:$' ||
    e2e_fail "the first hint is not the shortest way"

gs_setup_click setup-hintstyle: ShortestHintsOn 0
gs_move 5 5
sleep 0.5

mark=$(stat -c %s "$err")
gs_ask_hint "$err" || e2e_fail "no path-by-path hint"
after=$(tail -c +"$((mark + 1))" "$err")
echo "$after" | grep -q '^Shortest way' && e2e_fail "the hint after the switch is the shortest way"
echo "$after" | grep -q '^staza\[0\] : ' || e2e_fail "the hint after the switch traces no paths"

ss_quit game
[ "${E2E_STATUS[game]}" = 0 ] || e2e_fail "the game ended with ${E2E_STATUS[game]}"
[ "$(gs_setting ShortestHintsOn)" = 0 ] || e2e_fail "the hint style is not kept at exit"
echo "PASS"
