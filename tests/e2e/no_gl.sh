#!/usr/bin/env bash
# A display without OpenGL (an X server without the GLX extension, as on some remote
# desktops): the game says so on standard error and in a plain message box, shows no window
# of its own, and ends with a failure once the box is closed.
source "$(dirname "$0")/lib/opening.sh"
export E2E_XVFB_ARGS="-extension GLX"
e2e_prepare
! xdpyinfo 2>/dev/null | grep -q GLX || e2e_fail "the display still has GLX"

e2e_start game
pid=${E2E_PID[game]}
err="$E2E_WORK/game.err"
for i in $(seq 150); do
    grep -q '^Message: ' "$err" && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
grep -q "^Message: Dravo Game cannot start: it draws with OpenGL, and the display has no GLX extension" \
    "$err" || e2e_fail "standard error does not say that OpenGL is missing"

box=$(e2e_wait_window "$pid" Message) || e2e_fail "no message box"
# The box is all there is: no start screen, no blank game window.
for wid in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
    [ "$wid" = "$box" ] || e2e_fail "a window besides the message: '$(xdotool getwindowname "$wid")'"
done
xdotool windowfocus --sync "$box"
e2e_key Return
e2e_wait_exit "$pid" 5
unset "E2E_PID[game]"
[ "$E2E_EXIT" != 124 ] || e2e_fail "the game still runs 5 s after its message was closed"
[ "$E2E_EXIT" != 0 ] || e2e_fail "the game ended with success"
[ "$(grep -c '^Message: ' "$err")" = 1 ] || e2e_fail "more than one message: $(cat "$err")"
echo "PASS"
