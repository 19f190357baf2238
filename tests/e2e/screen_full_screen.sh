#!/usr/bin/env bash
# Full screen keeps the design's shape on a wide (16:9) and a tall (5:4) screen: the
# game screen grows by one factor and sits in the middle, so a tile is as wide as it is
# high and the clock shows all its eight characters; leaving full screen puts the window
# back where the player had moved it.
if [ $# -eq 0 ]; then
    for screen in 1920x1080 1280x1024; do
        echo "== $screen"
        E2E_SCREEN=$screen bash "$0" one || exit $?
    done
    exit 0
fi
source "$(dirname "$0")/lib/opening.sh"
e2e_prepare

e2e_open_game game
gs_wait_faded

# Switches full screen on or off on the setup page and waits for the window to settle.
full_screen()
{
    gs_setup_click setup-full-screen: FullScreenOn "$1"
    gs_settle
}

# The player moves the window away from the middle.
xdotool windowmove "$GS_WID" 23 17
gs_settle
placed="$GS_X $GS_Y"
[ "$placed" != "" ] || e2e_fail "no window place"
echo "window at $placed"

full_screen 1
read -r sw sh <<<"$(xdotool getdisplaygeometry)"
echo "full screen: ${GS_W}x$GS_H at $GS_X,$GS_Y on ${sw}x$sh"
[ "$GS_X" = 0 ] && [ "$GS_Y" = 0 ] || e2e_fail "full screen window at $GS_X,$GS_Y"
gs_move 5 5
sleep 0.5
gs_wait_still 10
e2e_screenshot "$E2E_WORK/full.png"

# The board: the square canvas inside the window, drawn square within a pixel.
board=$(xwininfo -tree -id "$GS_WID" | awk '/^ +0x[0-9a-f]+ / {
        if (match($0, /[0-9]+x[0-9]+\+-?[0-9]+\+-?[0-9]+/)) {
            split(substr($0, RSTART, RLENGTH), g, /[x+]/)
            if (g[1] > 200 && g[2] > 200 && g[1] - g[2] <= 1 && g[2] - g[1] <= 1) print g[1], g[2] } }' |
    head -n1)
read -r bw bh <<<"$board"
echo "board canvas: ${bw:-none}x${bh:-none}"
[ -n "$bw" ] || e2e_fail "no square board canvas in the full-screen window"
# Against the design: 440 x 440 at the same factor as the whole screen.
read -r _ _ dw dh <<<"$(gs_rect background:)"
awk -v b="$bw" -v W="$GS_W" -v H="$GS_H" -v dw="$dw" -v dh="$dh" 'BEGIN {
        k = W / dw; if (H / dh < k) k = H / dh
        exit !(b >= int(440 * k) - 2 && b <= int(440 * k) + 2) }' ||
    e2e_fail "the board is ${bw} pixels, not 440 at the screen's factor"

# The clock: all of 00:00:00, its last digit clear of the field's right edge.
read -r tx ty tw th <<<"$(gs_region time:)"
read -r iw ix <<<"$(convert "$E2E_WORK/full.png" -crop "${tw}x${th}+${tx}+${ty}" +repage \
    -colorspace gray -threshold 40% -negate -trim -format '%w %X' info:)"
echo "clock field ${tw}x$th, text ${iw} wide from $ix"
awk -v w="$iw" -v x="$ix" -v fw="$tw" -v fh="$th" 'BEGIN {
        exit !(x + w <= fw - 2 && w >= 8 * 0.5 * fh * 0.8) }' ||
    e2e_fail "the clock shows ${iw} pixels of text in a field ${tw} wide"

full_screen 0
echo "window again: ${GS_W}x$GS_H at $GS_X,$GS_Y"
[ "$GS_X $GS_Y" = "$placed" ] || e2e_fail "the window came back at $GS_X $GS_Y, not $placed"

ss_quit game
[ "${E2E_STATUS[game]}" = 0 ] || e2e_fail "the game ended with ${E2E_STATUS[game]}"
echo "PASS"
