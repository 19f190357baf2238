#!/usr/bin/env bash
# The closing screen ends on Escape, Enter, Space and Ctrl+Q as on a click, wherever the
# pointer is: each ends the program within seconds, with the game saved by Ctrl+Q first.
# Keys still reach the game after full screen on and off.
# Run on a bare X server and under a window manager (E2E_WM).
source "$(dirname "$0")/lib/opening.sh"
e2e_prepare
export DRAVO_HINT_TRACE=1

# Whether the game window fills the screen (of size $sw x $sh), or is smaller.
full_screen() { gs_geometry && [ "$GS_W $GS_H" = "$sw $sh" ]; }
windowed() { gs_geometry && [ "$GS_W" -lt "$sw" ]; }

for key in Escape Return space ctrl+q; do
    e2e_open_game game
    gs_wait_faded
    # The game's keys reach it with the pointer on the window (a bare X server gives the
    # keys to the window under the pointer until a window takes the focus).
    read -r x y <<<"$(gs_point time:)"
    gs_move "$x" "$y"
    if [ "$key" = Escape ]; then
        # Full screen on and off by F11 shows the window anew, in the middle of the screen:
        # it takes the focus again, so the keys reach it with the pointer off it.
        # Each switch is waited for before the window is taken as settled: on a busy
        # machine it may begin after the window has stood still for a while.
        read -r sw sh <<<"$(xdotool getdisplaygeometry)"
        e2e_key F11
        e2e_wait_until 30 full_screen
        gs_settle
        [ "$GS_W $GS_H" = "$sw $sh" ] || e2e_fail "F11: a window of ${GS_W}x$GS_H, not full screen"
        e2e_key F11
        e2e_wait_until 30 windowed
        gs_settle
        [ "$GS_W" -lt "$sw" ] || e2e_fail "F11 again: the window still fills the screen"
        if ((GS_X > 2)); then
            gs_move 0 0
        elif ((GS_X + GS_W < sw - 2)); then
            gs_move $((sw - 1)) $((sh - 1))
        else
            e2e_fail "no place off the window at $GS_X,$GS_Y for the pointer"
        fi
        sleep 0.3
    fi
    gs_key_hint_move 1
    e2e_key ctrl+q
    ss_wait_dialog "$pid" end
    # Off every window: the screen has the focus by itself.
    gs_move 0 0
    sleep 0.3
    e2e_key "$key"
    e2e_wait_exit "$pid" 5
    [ "$E2E_EXIT" != 124 ] || e2e_fail "$key left the closing screen waiting"
    [ "$E2E_EXIT" = 0 ] || e2e_fail "$key: the game ended with $E2E_EXIT"
    [ "$(gs_saved_moves)" = 1 ] ||
        e2e_fail "$key: the saved game has $(gs_saved_moves) moves, not the one played"
    unset "E2E_PID[game]"
    # The next round starts from a new game.
    sed -i '/^OldGameData/d' "$(gs_config)"
done
echo "PASS"
