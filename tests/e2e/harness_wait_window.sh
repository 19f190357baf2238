#!/usr/bin/env bash
# e2e_wait_window finds a window only when both its program and its title match: the
# checks that a window is (or is not) shown rest on it.
source "$(dirname "$0")/lib/opening.sh"
e2e_prepare

e2e_start game
pid=${E2E_PID[game]}
# The start screen is a visible window of the game, with a title of its own.
ss_wait_dialog "$pid" start
! e2e_wait_window "$pid" NoSuchTitle 2 >/dev/null ||
    e2e_fail "a window titled NoSuchTitle was found for the start screen"
! e2e_wait_window "$pid" DravoGame 1 >/dev/null ||
    e2e_fail "the game window was found before the start screen was passed"

ss_pass "$pid"
wid=$(e2e_wait_window "$pid" DravoGame) || e2e_fail "the game window was not found"
[ "$(xdotool getwindowname "$wid")" = "Dravo Game" ] || e2e_fail "window $wid is not the game's"
! e2e_wait_window "$pid" NoSuchTitle 2 >/dev/null ||
    e2e_fail "a window titled NoSuchTitle was found beside the game window"
# The right title, but another program's: the virtual display's own process has no window.
! e2e_wait_window "$E2E_XVFB_PID" DravoGame 2 >/dev/null ||
    e2e_fail "the game window was found for another program"
# A title is a whole title, not a part of one.
! e2e_wait_window "$pid" Dravo 1 >/dev/null || e2e_fail "a part of the title was enough"

e2e_stop game
! e2e_wait_window "$pid" DravoGame 2 >/dev/null || e2e_fail "a window of an ended program"
echo "PASS"
