#!/usr/bin/env bash
# Killed a moment after a win: the win is on disk together with the saved game after it,
# so continuing the last game at the next start and making the winning move again does
# not count the same game twice.
source "$(dirname "$0")/lib/opening.sh"
e2e_prepare win

wins() { grep -A5 "^\\[$SS_NAME/DV5/BASIC\\]" "$(gs_config)" | sed -n 's/^TotalWins=//p'; }

# The winning move: the top row one cell to the left.
win_move()
{
    local x0 y0 x1
    read -r x0 y0 <<<"$(gs_cell 0 2)"
    read -r x1 _ <<<"$(gs_cell 0 1)"
    gs_drag "$x0" "$y0" "$x1" "$y0"
    gs_move 5 5
}

e2e_open_game first last
win_move
# Killed as soon as the win is on disk, or after a second at the most.
for _ in $(seq 10); do
    [ "$(wins)" = 1 ] && [ "$(gs_saved_board 1)" = "$GS_SEED_GOAL" ] && break
    sleep 0.1
done
kill -KILL "${E2E_PID[first]}"
e2e_wait_exit "${E2E_PID[first]}" 5
unset "E2E_PID[first]"
[ "$(wins)" = 1 ] || e2e_fail "the win is not on disk after the crash (TotalWins=$(wins))"
[ "$(gs_saved_board 1)" = "$GS_SEED_GOAL" ] ||
    e2e_fail "the saved game on disk is not the won game: $(gs_saved_board 1)"

e2e_open_game second last
sleep 0.5
win_move
sleep 1
ss_quit second
[ "${E2E_STATUS[second]}" = 0 ] || e2e_fail "the game ended with ${E2E_STATUS[second]}"
[ "$(wins)" = 1 ] || e2e_fail "one game won, TotalWins=$(wins)"
echo "PASS"
