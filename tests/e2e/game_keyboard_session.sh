#!/usr/bin/env bash
# A whole session from the keyboard: after the start no click and no pointer move at all.
# The name is typed and Enter deals a game; g opens the game choices on that game, Up
# picks 3 x 3 BASIC and Enter deals it; h asks for a hint and then plays it, over and over,
# until the game is won; Escape leaves the win screen for a new game; t opens the
# statistics and Escape closes them; F1 opens the help, End turns to its last page (the
# keys) and Escape closes it; s opens setup, Enter switches its first option (the sounds)
# off and on again, Escape closes it; g, Down, Enter deals a 5 x 5 game again, one move of
# it, then Ctrl+Q saves and Escape on the closing screen ends the program. Run with a
# window manager and without (E2E_WM).
source "$(dirname "$0")/lib/opening.sh"
e2e_prepare
export DRAVO_HINT_TRACE=1

wins() { grep -A5 "^\\[$SS_NAME/DV3/BASIC\\]" "$(gs_config)" 2>/dev/null | sed -n 's/^TotalWins=//p'; }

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

# The game choices open on the game on the board, 5 x 5 BASIC; 3 x 3 BASIC is above it.
e2e_key g
sleep 0.5
e2e_key Up Return
# (The win below is counted under 3 x 3 BASIC only if that is the game these dealt.)
sleep 1
GS_N=3
gs_settle
read -r mx my mw mh <<<"$(gs_region menu:)"
read -r sx sy sw sh <<<"$(gs_region stat:)"
e2e_screenshot "$E2E_WORK/start.png"

# Each h either asks for the next hint or plays the next move of the one on show.
for i in $(seq 300); do
    e2e_key h
    if ((i % 10 == 0)); then
        [ "$(wins)" = 1 ] && break
        kill -0 "$pid" 2>/dev/null || e2e_fail "the game ended while following hints"
    fi
done
[ "$(wins)" = 1 ] || e2e_fail "300 presses of h did not win a 3 x 3 BASIC game"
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

e2e_key t
gs_wait_changed "$E2E_WORK/next.png" "$sx" "$sy" "$sw" "$sh" || e2e_fail "t opened no statistics"
e2e_key Escape
sleep 1
e2e_screenshot "$E2E_WORK/closed.png"
gs_changed "$E2E_WORK/next.png" "$E2E_WORK/closed.png" "$sx" "$sy" "$sw" "$sh" &&
    e2e_fail "Escape left the statistics open"

e2e_key F1
gs_wait_changed "$E2E_WORK/closed.png" "$sx" "$sy" "$sw" "$sh" || e2e_fail "F1 opened no help"
sleep 0.5
e2e_screenshot "$E2E_WORK/help.png"
e2e_key End
gs_wait_changed "$E2E_WORK/help.png" "$sx" "$sy" "$sw" "$sh" ||
    e2e_fail "End did not turn the help to its keys"
e2e_key Escape
sleep 1
e2e_screenshot "$E2E_WORK/closed2.png"
gs_changed "$E2E_WORK/closed.png" "$E2E_WORK/closed2.png" "$sx" "$sy" "$sw" "$sh" &&
    e2e_fail "Escape left the help open"

# Setup opens with its first option, the sounds, picked: Enter switches it, twice.
[ "$(gs_setting SoundsOn)" != 0 ] || e2e_fail "the sounds were off before setup"
e2e_key s
gs_wait_changed "$E2E_WORK/closed2.png" "$sx" "$sy" "$sw" "$sh" || e2e_fail "s opened no setup"
e2e_key Return
gs_wait_setting SoundsOn 0 || e2e_fail "Enter on setup's first option left the sounds on"
e2e_key Return
gs_wait_setting SoundsOn 1 || e2e_fail "a second Enter left the sounds off"
e2e_key Escape
sleep 1
e2e_screenshot "$E2E_WORK/closed3.png"
gs_changed "$E2E_WORK/closed2.png" "$E2E_WORK/closed3.png" "$sx" "$sy" "$sw" "$sh" &&
    e2e_fail "Escape left setup open"

# Back to a 5 x 5 game by the choices (below 3 x 3 BASIC): a 3 x 3 deal may be one move
# from its goal, and the move below must leave a game to save, not win it.
e2e_key g
sleep 0.5
e2e_key Down Return
sleep 1
GS_N=5
gs_settle
# One move of that game (a hint and its first move, past a free exchange), then Ctrl+Q.
gs_key_hint_move 1
e2e_key ctrl+q
ss_wait_dialog "$pid" end
e2e_key Escape
e2e_wait_exit "$pid" 5
[ "$E2E_EXIT" != 124 ] || e2e_fail "Escape left the closing screen waiting"
[ "$E2E_EXIT" = 0 ] || e2e_fail "Ctrl+Q: the game ended with $E2E_EXIT"
[ "$(wins)" = 1 ] || e2e_fail "one game won, TotalWins=$(wins)"
[ "$(gs_saved_field 0)" = 5 ] || e2e_fail "the saved game is of size $(gs_saved_field 0), not 5"
[ "$(gs_saved_moves)" = 1 ] || e2e_fail "the saved game has $(gs_saved_moves) moves, not the one played"
echo "PASS"
