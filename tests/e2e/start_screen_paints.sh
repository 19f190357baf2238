#!/usr/bin/env bash
# The start screen draws on demand: after the intro the logo's morph and the cursor ask for
# frames at a modest rate, not as fast as the machine can paint; the picture still moves.
source "$(dirname "$0")/lib/opening.sh"
e2e_prepare
export DRAVO_PAINT_LOG=$E2E_WORK/paints

e2e_start game
pid=${E2E_PID[game]}
ss_name_entry "$pid"
ss_wait_name_entry
sleep 0.5

# Paints of the start screen over a few seconds of name entry.
count() { grep -c ' start$' "$DRAVO_PAINT_LOG"; }
seconds=4
before=$(count)
t0=$(date +%s%N)
ss_shot "$E2E_WORK/logo-0.png"
sleep "$seconds"
ss_shot "$E2E_WORK/logo-1.png"
after=$(count)
t1=$(date +%s%N)
paints=$((after - before))
rate=$(awk -v p="$paints" -v a="$t0" -v b="$t1" 'BEGIN { printf "%.1f", p / ((b - a) / 1e9) }')
echo "start screen: $paints paints in $(((t1 - t0) / 1000000)) ms ($rate/s)" >&2
# The logo morphs at 20 frames a second; a busy machine may deliver fewer, never more.
awk -v r="$rate" 'BEGIN { exit !(r <= 30) }' ||
    e2e_fail "the start screen paints $rate times a second: more than its animations need"
awk -v r="$rate" 'BEGIN { exit !(r >= 3) }' ||
    e2e_fail "the start screen paints only $rate times a second: the logo stands still"
read -r tx ty tw th <<<"$(ss_rect start torus:)"
gs_changed "$E2E_WORK/logo-0.png" "$E2E_WORK/logo-1.png" "$tx" "$ty" "$tw" "$th" ||
    e2e_fail "the logo did not move"

e2e_type "$SS_NAME"
ss_click_key start new_game:
ss_gone "$pid" || e2e_fail "the start screen stayed"
gs_find_window "$pid"
e2e_stop game
[ "${E2E_STATUS[game]}" = 0 ] || e2e_fail "the game ended with ${E2E_STATUS[game]}"
echo "PASS"
