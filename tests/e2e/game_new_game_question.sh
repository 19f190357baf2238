#!/usr/bin/env bash
# N in a game with moves asks, in a window of its own title, whether to leave it: Esc keeps
# the game, Alt+D deals a new one and counts the one left as abandoned.
source "$(dirname "$0")/lib/opening.sh"
e2e_prepare

# Makes a move (a row drag), presses N and waits for the question. A loaded machine may
# lose the drag: the move is waited for in the saved game (saved seconds after a move) and
# the drag made again once.
ask_new_game()
{
    local x0 y0 x1 i
    read -r x0 y0 <<<"$(gs_cell 1 1)"
    read -r x1 _ <<<"$(gs_cell 1 2)"
    gs_drag_until_saved "$x0" "$y0" "$x1" "$y0"
    for i in 1 2 3; do
        xdotool windowactivate --sync "$GS_WID" 2>/dev/null || xdotool windowfocus "$GS_WID"
        e2e_key n
        QUESTION=$(e2e_wait_window "$pid" "New game - Dravo Game" 5) && return 0
    done
    e2e_fail "no question titled 'New game - Dravo Game' after N"
}
gone() # WID: waits until the window is no longer shown
{
    local i
    for i in $(seq 50); do
        xdotool getwindowname "$1" >/dev/null 2>&1 &&
            xwininfo -id "$1" 2>/dev/null | grep -q 'IsViewable' || return 0
        sleep 0.1
    done
    return 1
}
loses() { grep -A5 "^\\[$SS_NAME/DV5/BASIC\\]" "$(gs_config)" 2>/dev/null | sed -n 's/^TotalLoses=//p'; }

e2e_open_game game
ask_new_game
xdotool windowfocus --sync "$QUESTION" 2>/dev/null
e2e_key Escape
gone "$QUESTION" || e2e_fail "Esc did not close the question"
ss_quit game
[ "${E2E_STATUS[game]}" = 0 ] || e2e_fail "the game ended with ${E2E_STATUS[game]}"
[ "$(gs_saved_moves)" -ge 1 ] || e2e_fail "Esc did not keep the game (saved moves $(gs_saved_moves))"
[ -z "$(loses)" ] || [ "$(loses)" = 0 ] || e2e_fail "a kept game counted as abandoned"

e2e_open_game game last
ask_new_game
xdotool windowfocus --sync "$QUESTION" 2>/dev/null
e2e_key alt+d
gone "$QUESTION" || e2e_fail "Alt+D did not answer the question"
ss_quit game
[ "${E2E_STATUS[game]}" = 0 ] || e2e_fail "the game ended with ${E2E_STATUS[game]}"
[ "$(gs_saved_moves)" = 0 ] || e2e_fail "no new game after Alt+D (saved moves $(gs_saved_moves))"
[ "$(loses)" = 1 ] || e2e_fail "the game left is not one abandoned game ('$(loses)')"
echo "PASS"
