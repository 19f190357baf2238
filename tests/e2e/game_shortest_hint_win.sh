#!/usr/bin/env bash
# One move from a win the par is 1 and proven at once: h asks for the shortest hint, h again
# plays it, the game is won in par moves and the statistics count a win at par beside the
# wins, which keep their meaning.
source "$(dirname "$0")/lib/opening.sh"
e2e_prepare win

stat() { grep -A8 "^\\[$SS_NAME/DV5/BASIC\\]" "$(gs_config)" 2>/dev/null | sed -n "s/^$1=//p"; }

e2e_open_game game last
gs_wait_faded
# The pointer rests on the clock, off the board.
read -r x y <<<"$(gs_point time:)"
gs_move "$x" "$y"
gs_wait_par 10 || e2e_fail "no par shown for the saved game"
read -r hx hy hw hh <<<"$(gs_region hint_win:)"
e2e_screenshot "$E2E_WORK/start.png"

e2e_key h
for i in $(seq 50); do
    e2e_screenshot "$E2E_WORK/hint.png"
    gs_changed "$E2E_WORK/start.png" "$E2E_WORK/hint.png" "$hx" "$hy" "$hw" "$hh" && break
    sleep 0.1
done
gs_changed "$E2E_WORK/start.png" "$E2E_WORK/hint.png" "$hx" "$hy" "$hw" "$hh" ||
    e2e_fail "h showed no hint card"

e2e_key h
for i in $(seq 50); do
    [ "$(stat TotalWins)" = 1 ] && break
    sleep 0.1
done
[ "$(stat TotalWins)" = 1 ] || e2e_fail "following the hint did not win the game"
[ "$(stat WinsAtPar)" = 1 ] || e2e_fail "the win at par is not counted (WinsAtPar='$(stat WinsAtPar)')"

ss_quit game
[ "${E2E_STATUS[game]}" = 0 ] || e2e_fail "the game ended with ${E2E_STATUS[game]}"
[ "$(gs_saved_moves)" = 1 ] || e2e_fail "won in $(gs_saved_moves) moves, par is 1"
echo "PASS"
