#!/usr/bin/env bash
# Leaving from outside the game: the window manager's close and a signal to end (as a
# log-out sends) each save the game and end the program within seconds, with no closing
# screen waiting for a click. LAST GAME then continues the saved board and move count. The
# same signal on the start screen ends start-up. Needs a window manager (E2E_WM).
source "$(dirname "$0")/lib/opening.sh"
e2e_prepare
export DRAVO_HINT_TRACE=1
[ -n "${E2E_WM:-}" ] || e2e_fail "this test closes the window through a window manager: set E2E_WM"

# A hint and its first move; done once the game has saved it by itself (MOVES in all).
one_move()
{
    read -r x y <<<"$(gs_point time:)"
    gs_move "$x" "$y"
    gs_key_hint_move "$1"
}

ends_saved()
{
    local how=$1 moves=$2
    e2e_wait_exit "$pid" 5
    [ "$E2E_EXIT" != 124 ] || e2e_fail "$how: the program did not end within 5 s"
    [ "$E2E_EXIT" = 0 ] || e2e_fail "$how: the game ended with $E2E_EXIT"
    [ "$(gs_saved_moves)" = "$moves" ] ||
        e2e_fail "$how: the saved game has $(gs_saved_moves) moves, not $moves"
    unset "E2E_PID[game]"
}

# The window manager's close, mid-game.
e2e_open_game game
gs_wait_faded
one_move 1
wmctrl -i -c "$GS_WID" || e2e_fail "the window manager did not take the close"
ends_saved "window closed" 1
board=$(gs_saved_board 1)
[ -n "$board" ] || e2e_fail "no saved board"

# LAST GAME continues it, and a signal to end saves the next move too.
e2e_open_game game last
# Nothing played yet: the signal saves the game as it was continued.
kill -TERM "$pid"
ends_saved "SIGTERM right after LAST GAME" 1
[ "$(gs_saved_board 1)" = "$board" ] || e2e_fail "LAST GAME did not continue the saved board"
e2e_open_game game last
gs_wait_faded
one_move 2
kill -TERM "$pid"
ends_saved "SIGTERM mid-game" 2

# On the start screen the signal ends start-up; the saved game stays.
e2e_start game
pid=${E2E_PID[game]}
ss_name_entry "$pid"
kill -TERM "$pid"
e2e_wait_exit "$pid" 5
[ "$E2E_EXIT" != 124 ] || e2e_fail "SIGTERM left the start screen waiting"
unset "E2E_PID[game]"
[ "$(gs_saved_moves)" = 2 ] || e2e_fail "ending on the start screen lost the saved game"
echo "PASS"
