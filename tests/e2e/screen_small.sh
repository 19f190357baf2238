#!/usr/bin/env bash
# A 1024 x 600 screen (a small laptop): the start screen and the game window shrink to fit
# it whole, keeping their shape, and the hint bulb, clicked at its shrunk place, gives a
# hint.
source "$(dirname "$0")/lib/opening.sh"
export E2E_SCREEN=1024x600
e2e_prepare

inside_screen() # WHAT X Y W H
{
    (($2 >= 0 && $3 >= 0 && $2 + $4 <= 1024 && $3 + $5 <= 600)) ||
        e2e_fail "$1 at $2,$3 size ${4}x$5 is not inside the 1024x600 screen"
}

e2e_start game
pid=${E2E_PID[game]}
ss_wait_dialog "$pid" start
inside_screen "the start screen" "$SS_X" "$SS_Y" "$SS_W" "$SS_H"
ss_pass "$pid" "$SS_NAME" new
gs_find_window "$pid"
gs_wait_faded
inside_screen "the game window" "$GS_X" "$GS_Y" "$GS_W" "$GS_H"
read -r _ _ bw bh <<<"$(gs_rect background:)"
# Shrunk alike both ways: the layout's shape within a pixel or two.
(((GS_W * bh - GS_H * bw) ** 2 <= (2 * bw) ** 2)) ||
    e2e_fail "the game window ${GS_W}x$GS_H does not keep the layout's shape ${bw}x$bh"

read -r hx hy hw hh <<<"$(gs_region hint_win:)"
gs_move 5 5
sleep 0.5
e2e_screenshot "$E2E_WORK/before.png"
read -r x y <<<"$(gs_point hint:)"
gs_click_at "$x" "$y"
gs_move 5 5
sleep 0.5
e2e_screenshot "$E2E_WORK/hint.png"
gs_changed "$E2E_WORK/before.png" "$E2E_WORK/hint.png" "$hx" "$hy" "$hw" "$hh" ||
    e2e_fail "the hint bulb at its shrunk place gave no hint"

ss_quit game
[ "${E2E_STATUS[game]}" = 0 ] || e2e_fail "the game ended with ${E2E_STATUS[game]}"
echo "PASS"
