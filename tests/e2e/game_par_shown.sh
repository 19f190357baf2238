#!/usr/bin/env bash
# The moves field shows the deal's par beside the count. A zen game loaded from its saved
# text has none (its deal is not kept), so the field shows the count alone; a new 5 x 5
# basic deal shows its par at once. The planner's table, built for it, is kept in the
# player's own cache folder, private to the player.
source "$(dirname "$0")/lib/opening.sh"
e2e_prepare win 5
export XDG_CACHE_HOME="$E2E_WORK/cache"

e2e_open_game game last
gs_wait_faded
gs_move 5 5
sleep 0.5
read -r x y w h <<<"$(gs_region moves:)"
e2e_screenshot "$E2E_WORK/none.png"
none=$(gs_dark_share "$E2E_WORK/none.png" $((x + w / 2)) $((y + h / 8)) $((w / 2 - 4)) $((h * 3 / 4)))
left=$(gs_dark_share "$E2E_WORK/none.png" $((x + 4)) $((y + h / 8)) $((w / 2 - 4)) $((h * 3 / 4)))
echo "loaded zen game: $left per mille dark on the left of the moves field, $none on the right"
((left > 20)) || e2e_fail "no move count in the moves field"
((none < 5)) || e2e_fail "a par beside the moves of a game whose deal is unknown"

gs_choose dv_5_b:
gs_move 5 5
gs_wait_par 10 || e2e_fail "the new 5 x 5 deal shows no par"
kept="$XDG_CACHE_HOME/dravo-game/near-goal-5-basic.table"
for _ in $(seq 120); do [ -f "$kept" ] && break; sleep 0.5; done
[ -f "$kept" ] || e2e_fail "no planner table kept in $XDG_CACHE_HOME/dravo-game"
[ "$(stat -c %a "$XDG_CACHE_HOME/dravo-game" "$kept" | tr '\n' ' ')" = "700 600 " ] ||
    e2e_fail "the kept table is not private: $(ls -ld "$XDG_CACHE_HOME/dravo-game" "$kept")"

ss_quit game
[ "${E2E_STATUS[game]}" = 0 ] || e2e_fail "the game ended with ${E2E_STATUS[game]}"
echo "PASS"
