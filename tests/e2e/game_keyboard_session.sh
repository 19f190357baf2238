#!/usr/bin/env bash
# A whole game from the keyboard: after the start no click at all. The name is typed and
# Enter deals a new game; h asks for a hint and then plays it, over and over, until the game
# is won; Escape leaves the win screen and a new game is dealt; F1 opens the help and Escape
# closes it; Ctrl+Q saves the game in progress and Escape on the closing screen ends the
# program.
source "$(dirname "$0")/lib/opening.sh"
e2e_prepare
export DRAVO_HINT_TRACE=1

wins() { grep -A5 "^\\[$SS_NAME/DV5/BASIC\\]" "$(gs_config)" 2>/dev/null | sed -n 's/^TotalWins=//p'; }

e2e_start game
pid=${E2E_PID[game]}
ss_name_entry "$pid"
e2e_type "$SS_NAME"
e2e_key Return
ss_gone "$pid" || e2e_fail "Enter with a name typed did not start a game"

gs_find_window "$pid"
gs_wait_faded
# The pointer rests on the clock, off the board, and does not move again.
read -r x y <<<"$(gs_point time:)"
gs_move "$x" "$y"
sleep 0.5
read -r mx my mw mh <<<"$(gs_region menu:)"
read -r sx sy sw sh <<<"$(gs_region stat:)"
e2e_screenshot "$E2E_WORK/start.png"

# Each h either asks for the next hint or plays the next move of the one on show.
for i in $(seq 600); do
    e2e_key h
    if ((i % 10 == 0)); then
        [ "$(wins)" = 1 ] && break
        kill -0 "$pid" 2>/dev/null || e2e_fail "the game ended while following hints"
    fi
done
[ "$(wins)" = 1 ] || e2e_fail "600 presses of h did not win the game"
sleep 1
e2e_screenshot "$E2E_WORK/won.png"
gs_changed "$E2E_WORK/start.png" "$E2E_WORK/won.png" "$mx" "$my" "$mw" "$mh" ||
    e2e_fail "no bonus card after the win"

e2e_key Escape
sleep 1
e2e_screenshot "$E2E_WORK/next.png"
gs_changed "$E2E_WORK/won.png" "$E2E_WORK/next.png" "$mx" "$my" "$mw" "$mh" ||
    e2e_fail "Escape left the bonus card on show"
gs_tiles_changed "$E2E_WORK/won.png" "$E2E_WORK/next.png" || e2e_fail "Escape dealt no new game"

e2e_key F1
sleep 1
e2e_screenshot "$E2E_WORK/help.png"
gs_changed "$E2E_WORK/next.png" "$E2E_WORK/help.png" "$sx" "$sy" "$sw" "$sh" ||
    e2e_fail "F1 opened no help"
e2e_key Escape
sleep 1
e2e_screenshot "$E2E_WORK/closed.png"
gs_changed "$E2E_WORK/help.png" "$E2E_WORK/closed.png" "$sx" "$sy" "$sw" "$sh" ||
    e2e_fail "Escape left the help open"

# One move of the new game (a hint and its first move, past a free exchange), then Ctrl+Q.
gs_key_hint_move 1
e2e_key ctrl+q
ss_wait_dialog "$pid" end
e2e_key Escape
e2e_wait_exit "$pid" 5
[ "$E2E_EXIT" != 124 ] || e2e_fail "Escape left the closing screen waiting"
[ "$E2E_EXIT" = 0 ] || e2e_fail "Ctrl+Q: the game ended with $E2E_EXIT"
[ "$(wins)" = 1 ] || e2e_fail "one game won, TotalWins=$(wins)"
[ "$(gs_saved_moves)" = 1 ] || e2e_fail "the saved game has $(gs_saved_moves) moves, not the one played"
echo "PASS"
