#!/usr/bin/env bash
# Without any sound device the game starts, runs silently and ends cleanly.
source "$(dirname "$0")/lib/opening.sh"
e2e_prepare
export ALSOFT_DRIVERS=no-such-driver

e2e_start game
pid=${E2E_PID[game]}
ss_pass "$pid"
e2e_wait_window "$pid" DravoGame >/dev/null || e2e_fail "no game window without a sound device"
sleep 0.5
kill -0 "$pid" 2>/dev/null || e2e_fail "the game ended"
! grep -q '^Opened ' "$E2E_WORK/game.out" || e2e_fail "a device was reported as opened"
e2e_stop game
[ "${E2E_STATUS[game]}" = 0 ] || e2e_fail "the game ended with ${E2E_STATUS[game]}"
[ ! -e "$E2E_WAV" ] || e2e_fail "a WAV file was written without a device"
echo "PASS"
