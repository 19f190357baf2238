#!/usr/bin/env bash
# The game screen draws only when something changes. Through the paint log (one line per
# canvas paint): at rest, no board paint and no back-window paint beyond the badge's own
# frames; while a row is dragged, board paints arrive; after the winning move the
# end-of-game picture blinks and then stops asking for frames, and the bonus card shows.
source "$(dirname "$0")/lib/opening.sh"
e2e_prepare win
gs_paint_log

e2e_open_game game last
gs_wait_faded
gs_move 5 5

# At rest: 3 s after the last change, count for 3 s.
sleep 3
a=$(gs_paint_lines)
sleep 3
b=$(gs_paint_lines)
board=$(gs_paints "$a" "$b" board) back=$(gs_paints "$a" "$b" back)
badge=$(gs_paints "$a" "$b" badge)
clock=$(gs_paints "$a" "$b" clock)
echo "at rest for 3 s: board $board, back $back, badge $badge, clock $clock"
[ "$board" = 0 ] || e2e_fail "$board board paints at rest"
[ "$clock" = 0 ] || e2e_fail "$clock clock frames, but no move was made yet"
# The badge keeps turning at a modest frame rate: in its own rectangle where the driver can
# show one, else as back-window paints.
if [ "$badge" -gt 0 ]; then
    [ "$back" = 0 ] || e2e_fail "$back back-window paints at rest beside the badge's frames"
fi
[ $((back + badge)) -le 90 ] || e2e_fail "$((back + badge)) badge frames in 3 s: more than 30 a second"
e2e_screenshot "$E2E_WORK/rest.png"

# Dragging the top row one cell to the left (the winning move): board paints arrive.
read -r x0 y0 <<<"$(gs_cell 0 2)"
read -r x1 _ <<<"$(gs_cell 0 1)"
c=$(gs_paint_lines)
gs_drag_hold "$x0" "$y0" "$x1" "$y0"
d=$(gs_paint_lines)
dragged=$(gs_paints "$c" "$d" board)
echo "while dragging: $dragged board paints"
[ "$dragged" -ge 5 ] || e2e_fail "only $dragged board paints while a row was dragged"

# The win: the end-of-game picture blinks (the board keeps painting for a few seconds),
# then it rests on its first picture with the bonus card beside it.
gs_release
gs_move 5 5
e=$(gs_paint_lines)
# The two pictures take turns for about three seconds: sample them.
for i in 1 2 3 4 5; do
    sleep 0.4
    e2e_screenshot "$E2E_WORK/blink$i.png"
done
f=$(gs_paint_lines)
blinking=$(gs_paints "$e" "$f" board)
echo "first 2 s after the win: $blinking board paints"
[ "$blinking" -ge 20 ] || e2e_fail "only $blinking board paints while the end picture blinks"
# The tiles of the completed paths spin one after another and come to rest; then the
# board asks for no more frames.
settled=
for i in $(seq 12); do
    g=$(gs_paint_lines)
    sleep 1.5
    h=$(gs_paint_lines)
    if [ "$(gs_paints "$g" "$h" board)" = 0 ]; then
        settled=$i
        break
    fi
done
[ -n "$settled" ] || e2e_fail "the board still paints 18 s after the win"
echo "the board rests about $((20 + 15 * settled))/10 s after the win"
e2e_screenshot "$E2E_WORK/won.png"
read -r fx fy fw fh <<<"$(gs_region frame:)"
gs_changed "$E2E_WORK/rest.png" "$E2E_WORK/won.png" "$fx" "$fy" "$fw" "$fh" ||
    e2e_fail "no end-of-game picture on the board"
other=
for i in 1 2 3 4 5; do
    gs_changed "$E2E_WORK/blink$i.png" "$E2E_WORK/won.png" "$fx" "$fy" "$fw" "$fh" && other=$i
done
[ -n "$other" ] || e2e_fail "the end-of-game picture did not blink"
read -r mx my mw mh <<<"$(gs_region menu:)"
gs_changed "$E2E_WORK/rest.png" "$E2E_WORK/won.png" "$mx" "$my" "$mw" "$mh" ||
    e2e_fail "no bonus card after the win"
grep -A5 "^\\[$SS_NAME/DV5/BASIC\\]" "$(gs_config)" | grep -q '^TotalWins=1$' ||
    e2e_fail "the win is not in the statistics"

ss_quit game
[ "${E2E_STATUS[game]}" = 0 ] || e2e_fail "the game ended with ${E2E_STATUS[game]}"
echo "PASS"
