#!/usr/bin/env bash
# A second copy of the game shows its message box and ends; the first goes on running.
source "$(dirname "$0")/lib/opening.sh"
e2e_prepare

e2e_start first
first=${E2E_PID[first]}
ss_pass "$first"
e2e_wait_window "$first" DravoGame >/dev/null || e2e_fail "the first game shows no window"

e2e_start second
second=${E2E_PID[second]}
box=$(e2e_wait_window "$second" Message) || e2e_fail "the second game shows no message box"
e2e_screenshot "$E2E_WORK/second.png"
xdotool windowfocus --sync "$box"
e2e_key Return
e2e_wait_exit "$second" 10
[ "$E2E_EXIT" != 124 ] || e2e_fail "the second game is still running after its message"
[ "$E2E_EXIT" != 0 ] || e2e_fail "the second game ended with success"
unset "E2E_PID[second]"

kill -0 "$first" 2>/dev/null || e2e_fail "the first game ended too"
e2e_wait_window "$first" DravoGame 2 >/dev/null || e2e_fail "the first game lost its window"
e2e_stop first
[ "${E2E_STATUS[first]}" = 0 ] || e2e_fail "the first game ended with ${E2E_STATUS[first]}"
echo "PASS"
