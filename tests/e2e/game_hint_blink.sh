#!/usr/bin/env bash
# The blinking hint arrow is drawn in its own cells at a modest rate: while it blinks and
# nothing else moves, the paint log shows arrow frames ("hint") and no whole-board paint, and
# the arrow can be seen fading on the board. Pointing at a tile still repaints the whole
# board.
source "$(dirname "$0")/lib/opening.sh"
e2e_prepare win
gs_paint_log

e2e_open_game game last
gs_wait_faded
gs_move 5 5
sleep 1
read -r fx fy fw fh <<<"$(gs_region frame:)"
e2e_screenshot "$E2E_WORK/nohint.png"

read -r x y <<<"$(gs_point hint:)"
gs_click_at "$x" "$y"
gs_move 5 5
# The hint's arrival repaints the board; then only the arrow moves.
sleep 1.5
a=$(gs_paint_lines)
t0=$(date +%s%N)
shown=
blinks=
for i in 1 2 3 4 5 6 7 8; do
    e2e_screenshot "$E2E_WORK/hint$i.png"
    gs_changed "$E2E_WORK/nohint.png" "$E2E_WORK/hint$i.png" "$fx" "$fy" "$fw" "$fh" && shown=$i
    sleep 0.3
done
b=$(gs_paint_lines)
t1=$(date +%s%N)
# The arrow keeps its full strength and blinks in shade, so its blink is judged on the arrow alone:
# the part of the board where a shot with the arrow differs from the one without. The
# board's margin is left out: it takes the board's slowly changing background colour.
if [ -n "$shown" ]; then
    inset=12
    read -r aw ah ax ay <<<"$(convert "$E2E_WORK/nohint.png" "$E2E_WORK/hint$shown.png" \
        -crop "$((fw - 2 * inset))x$((fh - 2 * inset))+$((fx + inset))+$((fy + inset))" \
        +repage -compose difference -composite -threshold 10% -trim \
        -format '%w %h %X %Y' info:)"
    echo "the arrow's area: ${aw}x$ah at $ax,$ay inside the board"
    for i in 2 3 4 5 6 7 8; do
        gs_changed "$E2E_WORK/hint1.png" "$E2E_WORK/hint$i.png" \
            $((fx + inset + ax)) $((fy + inset + ay)) "$aw" "$ah" && blinks=$i
    done
fi
board=$(gs_paints "$a" "$b" board) hint=$(gs_paints "$a" "$b" hint)
rate=$(awk -v p="$hint" -v a="$t0" -v b="$t1" 'BEGIN { printf "%.1f", p / ((b - a) / 1e9) }')
echo "while the arrow blinks: $board board paints, $hint arrow frames ($rate/s)"
[ -n "$shown" ] || e2e_fail "no hint arrow on the board"
[ -n "$blinks" ] || e2e_fail "the hint arrow does not blink"
[ "$board" = 0 ] || e2e_fail "$board whole-board paints while only the arrow blinks"
# 25 frames a second; a busy machine may deliver fewer, never more.
awk -v r="$rate" 'BEGIN { exit !(r <= 30) }' ||
    e2e_fail "the arrow is drawn $rate times a second: more than its blink needs"
awk -v r="$rate" 'BEGIN { exit !(r >= 3) }' ||
    e2e_fail "the arrow is drawn only $rate times a second"

# A hovered tile tilts: the whole board is drawn again.
read -r cx cy <<<"$(gs_cell 2 2)"
c=$(gs_paint_lines)
gs_move "$cx" "$cy"
sleep 1
d=$(gs_paint_lines)
hovered=$(gs_paints "$c" "$d" board)
echo "pointing at a tile: $hovered board paints"
[ "$hovered" -ge 3 ] || e2e_fail "only $hovered board paints while a tile tilts"

ss_quit game
[ "${E2E_STATUS[game]}" = 0 ] || e2e_fail "the game ended with ${E2E_STATUS[game]}"
echo "PASS"
