#!/usr/bin/env bash
# A whole session as a new player plays it: the intro is skipped, a name typed, a new 3 x 3
# basic game chosen and solved by asking the hint button for every move and following it
# with the mouse, until the bonus card shows. The win is in the statistics; a click on the
# card deals the next game, and the game ends through the menu and the closing screen with
# status 0.
source "$(dirname "$0")/lib/opening.sh"
e2e_prepare

DRAVO_HINT_TRACE=1 e2e_start game
pid=${E2E_PID[game]}
err=$E2E_WORK/game.err
ss_wait_dialog "$pid" start
# The intro plays first: the name entry only comes after a key skips it.
ss_pass "$pid" "$SS_NAME" new
gs_find_window "$pid"

# The game card's choices: a new 3 x 3 basic game.
gs_choose dv_3_b: 5
GS_N=3
gs_move 5 5
sleep 1
gs_geometry
read -r mx my mw mh <<<"$(gs_region menu:)"
e2e_screenshot "$E2E_WORK/dealt.png"

stats="^\\[$SS_NAME/DV3/BASIC\\]"
moves=0
while ! grep -A5 "$stats" "$(gs_config)" | grep -q '^TotalWins=1$'; do
    ((moves < 20)) || e2e_fail "not solved after following $moves hints"
    gs_follow_hint "$err" || e2e_fail "no hint to follow after $moves moves"
    moves=$((moves + 1))
    echo "hint $moves: $GS_HINT_MOVE"
done
grep -q '^Aborted' "$err" && e2e_fail "a hint was not followed as shown"

gs_move 5 5
sleep 1
e2e_screenshot "$E2E_WORK/won.png"
gs_changed "$E2E_WORK/dealt.png" "$E2E_WORK/won.png" "$mx" "$my" "$mw" "$mh" ||
    e2e_fail "no bonus card after the winning move"

# The statistics of the win: one win, no loss, a best and an average score.
block=$(grep -A5 "$stats" "$(gs_config)")
best=$(sed -n 's/^BestWin=//p' <<<"$block")
average=$(sed -n 's/^AverageWin=//p' <<<"$block")
((${best:-0} > 0)) || e2e_fail "no best score after the win: $block"
[ "${average:-0}" = "$best" ] || e2e_fail "one win, but an average of $average and a best of $best"
grep -q '^TotalLoses=[1-9]' <<<"$block" && e2e_fail "the win was counted as a loss: $block"

# A click on the bonus card leaves the win screen with the next game and nothing else; the
# menu under the card is there once the card has gone.
read -r x y <<<"$(gs_point menu:)"
gs_click_at "$x" "$y"
gs_move 5 5
sleep 0.5
kill -0 "$pid" 2>/dev/null || e2e_fail "the click on the bonus card ended the game"

# Exit through the menu: the closing screen, then status 0.
gs_menu 3
ss_dismiss_closing "$pid"
e2e_wait_exit "$pid" 10
[ "$E2E_EXIT" = 0 ] || e2e_fail "the game ended with $E2E_EXIT"
unset "E2E_PID[game]"
[ "$(gs_saved_field 0)" = 3 ] || e2e_fail "saved size $(gs_saved_field 0), not 3"
echo "PASS after $moves hinted moves"
