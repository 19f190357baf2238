#!/usr/bin/env bash
# A large screen without a desktop scale: the game starts at twice its layout size and
# draws the double-size pictures (unpacked only now); Ctrl+minus down to its layout size
# brings back the usual pictures, and the board is drawn again.
source "$(dirname "$0")/lib/harness.sh"
source "$(dirname "$0")/lib/game_screen.sh"
source "$(dirname "$0")/lib/start_screen.sh"
e2e_require_data
export E2E_SCREEN=2400x1800
e2e_init

dark() # X Y W H: the mean of the region of the last screenshot is near black
{
    local mean
    mean=$(convert "$E2E_WORK/shot.png" -crop "$3x$4+$1+$2" +repage -colorspace gray \
        -format '%[fx:mean]' info:)
    awk -v m="$mean" 'BEGIN { exit !(m < 0.08) }'
}
# Waits until the board's upper right cell is drawn in a window at scale S.
board_drawn() # S
{
    local s=$1 fx fy fw fh i
    read -r fx fy fw fh <<<"$(gs_rect frame:)"
    for i in $(seq 40); do
        sleep 0.25
        e2e_screenshot "$E2E_WORK/shot.png"
        ! dark $((GS_X + s * (fx + fw) - 20 * s)) $((GS_Y + s * fy + 10 * s)) $((10 * s)) $((10 * s)) &&
            return 0
    done
    return 1
}
# The difference (RMSE, 0..1) between the title as shown at scale S and PICTURE's title.
title_difference() # PICTURE S
{
    local s=$2
    convert "$E2E_WORK/shot.png" -crop "$((300 * s))x$((55 * s))+$((GS_X + 20 * s))+$((GS_Y + 25 * s))" \
        +repage "$E2E_WORK/shown.png"
    convert "$1" -crop "$((300 * s))x$((55 * s))+$((20 * s))+$((25 * s))" +repage "$E2E_WORK/want.png"
    compare -metric RMSE "$E2E_WORK/shown.png" "$E2E_WORK/want.png" null: 2>&1 |
        sed -n 's/.*(\([0-9.e-]*\)).*/\1/p'
}
close_to() { awk -v d="$1" 'BEGIN { exit !(d != "" && d < 0.03) }'; }

e2e_start game
pid=${E2E_PID[game]}
ss_pass "$pid" "$SS_NAME" new
gs_find_window "$pid"
read -r _ _ bw bh <<<"$(gs_rect background:)"
[ "$GS_W $GS_H" = "$((2 * bw)) $((2 * bh))" ] ||
    e2e_fail "game window ${GS_W}x$GS_H, not twice its layout ${bw}x$bh"
[ -f "$(gs_data)/DV5/background@2x.png" ] || e2e_fail "the double-size pictures were not unpacked"
gs_move 5 5
board_drawn 2 || e2e_fail "the board is not drawn at scale 2"
gs_wait_still # the window's fade-in is over
e2e_screenshot "$E2E_WORK/shot.png"
d=$(title_difference "$(gs_data)/DV5/background@2x.png" 2)
close_to "$d" || e2e_fail "at scale 2 the title is not the double-size picture's (difference $d)"

# Down to the layout size: 1.5, then 1.
read -r x y <<<"$(gs_scale "$GS_N" 40 640)"
gs_move "$x" "$y"
sleep 0.3
# Waits for a window of W x H.
window_of() # W H
{
    for i in $(seq 30); do
        gs_geometry
        [ "$GS_W $GS_H" = "$1 $2" ] && return 0
        sleep 0.1
    done
    e2e_fail "Ctrl+minus gave a window ${GS_W}x$GS_H, not ${1}x$2"
}
e2e_key ctrl+minus
window_of $((3 * bw / 2)) $((3 * bh / 2))
read -r x y <<<"$(gs_scale "$GS_N" 40 640)"
gs_move "$x" "$y"
sleep 0.3
mark=$(gs_paint_lines)
e2e_key ctrl+minus
window_of "$bw" "$bh"
gs_move 5 5
board_drawn 1 || e2e_fail "the board is not drawn after the change to scale 1"
gs_wait_still 10 "$mark" # the textures were loaded again: the window fades in again
e2e_screenshot "$E2E_WORK/shot.png"
d=$(title_difference "$(gs_data)/DV5/background.png" 1)
close_to "$d" || e2e_fail "at scale 1 the title is not the usual picture's (difference $d)"
[ "$(gs_setting WindowScale)" = 1 ] || e2e_fail "the scale kept is '$(gs_setting WindowScale)', not 1"

ss_quit game
[ "${E2E_STATUS[game]}" = 0 ] || e2e_fail "the game ended with ${E2E_STATUS[game]}"
echo "PASS"
