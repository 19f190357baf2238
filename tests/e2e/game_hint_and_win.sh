#!/usr/bin/env bash
# One move from a win: the hint button shows a hint, following it wins the game, the bonus
# card shows with the win sound, the win is counted in the statistics, and a click on the
# card starts the next game and opens nothing else.
source "$(dirname "$0")/lib/opening.sh"
e2e_prepare win

e2e_open_game game last
gs_wait_faded
read -r hx hy hw hh <<<"$(gs_region hint_win:)"
read -r mx my mw mh <<<"$(gs_region menu:)"
gs_move 5 5
sleep 0.5
e2e_screenshot "$E2E_WORK/start.png"

read -r x y <<<"$(gs_point hint:)"
gs_click_at "$x" "$y"
gs_move 5 5
sleep 0.5
e2e_screenshot "$E2E_WORK/hint.png"
gs_changed "$E2E_WORK/start.png" "$E2E_WORK/hint.png" "$hx" "$hy" "$hw" "$hh" ||
    e2e_fail "the hint card shows no hint"

# Follow it: the top row one cell to the left.
read -r x0 y0 <<<"$(gs_cell 0 2)"
read -r x1 _ <<<"$(gs_cell 0 1)"
gs_drag "$x0" "$y0" "$x1" "$y0"
gs_move 5 5
sleep 1
e2e_screenshot "$E2E_WORK/won.png"
gs_changed "$E2E_WORK/start.png" "$E2E_WORK/won.png" "$mx" "$my" "$mw" "$mh" ||
    e2e_fail "no bonus card after the winning move"
grep -A5 "^\\[$SS_NAME/DV5/BASIC\\]" "$(gs_config)" | grep -q '^TotalWins=1$' ||
    e2e_fail "the win is not in the statistics"

# A click starts the next game of the same kind, and does nothing else: the middle of the
# card is where the menu's help entry lies under it.
read -r sx sy sw sh <<<"$(gs_region stat:)"
read -r x y <<<"$(gs_point menu:)"
gs_click_at "$x" "$y"
# Still pointing there: a page opened by the click would show over the hint card now.
e2e_screenshot "$E2E_WORK/clicked.png"
gs_changed "$E2E_WORK/start.png" "$E2E_WORK/clicked.png" "$sx" $((sy + sh * 60 / 100)) \
    "$sw" $((sh * 35 / 100)) && e2e_fail "the click on the bonus card opened a page"
kill -0 "${E2E_PID[game]}" 2>/dev/null || e2e_fail "the click on the bonus card ended the game"
gs_move 5 5
sleep 0.5
e2e_screenshot "$E2E_WORK/next.png"
gs_changed "$E2E_WORK/won.png" "$E2E_WORK/next.png" "$mx" "$my" "$mw" "$mh" ||
    e2e_fail "the bonus card stayed after the click"
gs_tiles_changed "$E2E_WORK/won.png" "$E2E_WORK/next.png" || e2e_fail "no new game on the board"

ss_quit game
[ "${E2E_STATUS[game]}" = 0 ] || e2e_fail "the game ended with ${E2E_STATUS[game]}"
[ "$(gs_saved_board 0)" = "$GS_SEED_GOAL" ] || e2e_fail "the next game has another goal"
[ "$(gs_saved_board 1)" != "$GS_SEED_GOAL" ] || e2e_fail "the next game is already solved"
[ "$(gs_saved_board 1)" != "$GS_SEED_BOARD" ] || e2e_fail "no new game was dealt"
[ "$(gs_saved_moves)" = 0 ] || e2e_fail "the next game has $(gs_saved_moves) moves"
# The win sound (and the others) reached the sound output.
level=$(sox "$E2E_WAV" -n stat 2>&1 | awk '/Maximum amplitude/ { print $3 }')
awk -v l="${level:-0}" 'BEGIN { exit !(l > 0.05) }' || e2e_fail "silent sound output ($level)"
echo "PASS"
