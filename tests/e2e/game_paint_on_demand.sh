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
# A busy machine may hand the game the pointer's moves late: wait for their paints.
for i in $(seq 100); do
    dragged=$(gs_paints "$c" "$(gs_paint_lines)" board)
    [ "$dragged" -lt 5 ] || break
    sleep 0.1
done
echo "while dragging: $dragged board paints"
[ "$dragged" -ge 5 ] || e2e_fail "only $dragged board paints while a row was dragged"

# The win: the end-of-game picture blinks (the board keeps painting for a few seconds),
# then it rests on its first picture with the bonus card beside it. The blink runs on the
# wall clock, so the board is filmed, ten pictures a second, from before the release: a
# busy machine that starts the film late would miss it. Only the pictures filmed once the
# board has painted after the release count. Then the board comes to rest: it has not
# painted for 1.5 s.
read -r fx fy fw fh <<<"$(gs_region frame:)"
mkdir -p "$E2E_WORK/film"
ffmpeg -nostdin -loglevel error -f x11grab -draw_mouse 0 -framerate 10 -video_size "${fw}x${fh}" \
    -i "$DISPLAY+$fx,$fy" -t 20 "$E2E_WORK/film/%04d.png" &
film=$!
filmed() { find "$E2E_WORK/film" -name '*.png' | wc -l; }
for i in $(seq 300); do
    [ "$(filmed)" = 0 ] || break
    kill -0 "$film" 2>/dev/null || e2e_fail "the board could not be filmed"
    sleep 0.05
done
[ "$(filmed)" -gt 0 ] || e2e_fail "the film of the board did not start"
e=$(gs_paint_lines)
gs_release
gs_move 5 5
now_ms() { echo $(($(date +%s%N) / 1000000)); }
released=$(now_ms)
for i in $(seq 300); do
    [ "$(gs_paints "$e" "$(gs_paint_lines)" board)" = 0 ] || break
    sleep 0.05
done
# Pictures up to this one may show the board from before the release.
before=$(filmed)
seen=$e quiet_since=$(now_ms) settled=
while [ -z "$settled" ]; do
    sleep 0.1
    lines=$(gs_paint_lines) now=$(now_ms)
    [ "$(gs_paints "$seen" "$lines" board)" = 0 ] || quiet_since=$now
    seen=$lines
    ((now - quiet_since < 1500)) || settled=$((quiet_since - released))
    ((now - released < 30000)) || e2e_fail "the board still paints 30 s after the win"
done
kill -INT "$film" 2>/dev/null
wait "$film" 2>/dev/null
blinking=$(gs_paints "$e" "$seen" board)
echo "after the win: $blinking board paints; the board rests about $((settled / 100))/10 s after the release"
[ "$blinking" -ge 20 ] || e2e_fail "only $blinking board paints while the end picture blinks"
e2e_screenshot "$E2E_WORK/won.png"
gs_changed "$E2E_WORK/rest.png" "$E2E_WORK/won.png" "$fx" "$fy" "$fw" "$fh" ||
    e2e_fail "no end-of-game picture on the board"
# Some picture of the film differs from the one the board rests on.
convert "$E2E_WORK/won.png" -crop "${fw}x${fh}+${fx}+${fy}" +repage "$E2E_WORK/won-frame.png"
frames=$(find "$E2E_WORK/film" -name '*.png' | sort | tail -n +$((before + 2)))
[ -n "$frames" ] || e2e_fail "the board could not be filmed"
other=
for frame in $frames; do
    if gs_changed "$frame" "$E2E_WORK/won-frame.png" 0 0 "$fw" "$fh"; then
        other=$frame
        break
    fi
done
[ -n "$other" ] || e2e_fail "the end-of-game picture did not blink ($(wc -w <<<"$frames") pictures filmed)"
read -r mx my mw mh <<<"$(gs_region menu:)"
gs_changed "$E2E_WORK/rest.png" "$E2E_WORK/won.png" "$mx" "$my" "$mw" "$mh" ||
    e2e_fail "no bonus card after the win"
grep -A5 "^\\[$SS_NAME/DV5/BASIC\\]" "$(gs_config)" | grep -q '^TotalWins=1$' ||
    e2e_fail "the win is not in the statistics"

ss_quit game
[ "${E2E_STATUS[game]}" = 0 ] || e2e_fail "the game ended with ${E2E_STATUS[game]}"
echo "PASS"
