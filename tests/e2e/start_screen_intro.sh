#!/usr/bin/env bash
# The intro plays; the choices do not react while it does, and space ends it. "Last game"
# continues the player's own saved game; a name keeps its first eight characters.
source "$(dirname "$0")/lib/opening.sh"
e2e_prepare
SS_NAME=ABCDEFGH gs_seed_one_move_from_win

e2e_start game
pid=${E2E_PID[game]}
ss_wait_dialog "$pid" start
sleep 0.6
ss_shot "$E2E_WORK/video.png"
gs_changed "$E2E_WORK/ss-wait.png" "$E2E_WORK/video.png" 0 0 "$SS_W" "$SS_H" ||
    e2e_fail "the intro shows a still picture"

# The keys count during the intro (the ninth is dropped), the choices do not. The intro
# lasts over six seconds from the window's first frame: this normally happens well within
# it, but on a machine so busy that it did not, the intro may be over and the choice would
# rightly react. The time is counted from the program's start, before any frame (a busy
# machine finds the window late, so the time since it was found says too little).
read -r x y <<<"$(ss_point start torus:)"
xdotool mousemove "$x" "$y"
e2e_type abcdefghi
ran_ms=$(awk -v hz="$(getconf CLK_TCK)" 'NR == FNR { start = $22; next }
    { printf "%d", ($1 - start / hz) * 1000 }' "/proc/$pid/stat" /proc/uptime)
if ((ran_ms < 5000)); then
    ss_inert "$pid" last "last game reacts during the intro"
else
    echo "note: the machine was too slow to try the choices within the intro" >&2
fi
xdotool mousemove "$x" "$y"
e2e_key space
ss_click_key start last_game:
ss_gone "$pid" || e2e_fail "space did not end the intro, or ABCDEFGH has no saved game"

gs_find_window "$pid"
e2e_stop game
[ "${E2E_STATUS[game]}" = 0 ] || e2e_fail "the game ended with ${E2E_STATUS[game]}"
export SS_NAME=ABCDEFGH
[ "$(gs_saved_board 1)" = "$GS_SEED_BOARD" ] || e2e_fail "another board: $(gs_saved_board 1)"
[ "$(gs_saved_board 0)" = "$GS_SEED_GOAL" ] || e2e_fail "another goal: $(gs_saved_board 0)"
echo "PASS"
