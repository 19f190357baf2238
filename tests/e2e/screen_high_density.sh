#!/usr/bin/env bash
# A desktop scaled by 2 (GDK_SCALE=2, as on a high-density screen): the start screen and the
# game window are twice their layout size, the board fills twice its layout rectangle, a
# row dragged at its doubled place moves that row (and wins the seeded game), a drag on the
# background of the start screen and of the game window moves the window by the drag, the
# window draws the double-size pictures, and Ctrl+plus makes the window larger.
source "$(dirname "$0")/lib/opening.sh"
export E2E_SCREEN=3200x2400
e2e_prepare
export GDK_SCALE=2
gs_seed_one_move_from_win

# Drags from X Y by DX DY with the left button and checks that the window WID moved by
# exactly that much (a busy machine may hand the game the pointer's last moves late: the
# window gets ten seconds to arrive).
moved_by_drag()
{
    local wid=$1 x=$2 y=$3 dx=$4 dy=$5 what=$6 x0 y0 i
    eval "$(xdotool getwindowgeometry --shell "$wid")"
    x0=$X y0=$Y
    gs_drag "$x" "$y" $((x + dx)) $((y + dy))
    for i in $(seq 100); do
        eval "$(xdotool getwindowgeometry --shell "$wid")"
        [ "$((X - x0)) $((Y - y0))" != "$dx $dy" ] || return 0
        sleep 0.1
    done
    e2e_fail "$what moved by $((X - x0)) $((Y - y0)), not by the drag's $dx $dy"
}

e2e_start game
pid=${E2E_PID[game]}
ss_wait_dialog "$pid" start
[ "$SS_W $SS_H" = "$((2 * SS_LW)) $((2 * SS_LH))" ] ||
    e2e_fail "start screen ${SS_W}x$SS_H, not twice its layout ${SS_LW}x$SS_LH"
# On the picture, away from the buttons (they show only once a name is typed).
read -r x y <<<"$(ss_point start torus:)"
moved_by_drag "$SS_WID" "$x" "$y" 120 -80 "the start screen"
# The start screen draws its double-size pictures too: its wordmark, where nothing else
# draws once the name is asked for, is the double-size picture pixel for pixel.
rmse() { compare -metric RMSE "$1" "$2" null: 2>&1 | sed -n 's/.*(\([0-9.e-]*\)).*/\1/p'; }
mark="560x160+160+80" # the wordmark in device pixels of the window
convert "$(gs_data)/START@2x.png" -crop "$mark" +repage "$E2E_WORK/mark-sharp.png"
convert "$(gs_data)/START.png" -filter Triangle -resize 200% -crop "$mark" +repage \
    "$E2E_WORK/mark-soft.png"
eval "$(xdotool getwindowgeometry --shell "$SS_WID")"
for i in $(seq 60); do
    e2e_screenshot "$E2E_WORK/start.png"
    convert "$E2E_WORK/start.png" -crop "560x160+$((X + 160))+$((Y + 80))" +repage "$E2E_WORK/mark-shown.png"
    sharp=$(rmse "$E2E_WORK/mark-shown.png" "$E2E_WORK/mark-sharp.png")
    soft=$(rmse "$E2E_WORK/mark-shown.png" "$E2E_WORK/mark-soft.png")
    awk -v s="$sharp" -v t="$soft" 'BEGIN { exit !(s != "" && t != "" && s < 0.03 && 3 * s < t) }' && break
    [ "$i" -lt 60 ] ||
        e2e_fail "the start screen is not drawn from the double-size picture (difference $sharp to it, $soft to the usual one magnified)"
    sleep 0.25
done
ss_pass "$pid" "$SS_NAME" last
gs_find_window "$pid"
read -r _ _ bw bh <<<"$(gs_rect background:)"
[ "$GS_W $GS_H" = "$((2 * bw)) $((2 * bh))" ] ||
    e2e_fail "game window ${GS_W}x$GS_H, not twice its layout ${bw}x$bh"

# The board canvas draws its cells inside a margin of the board's background colour
# (black until the first press), 5 layout pixels wide: 10 screen pixels here. Just inside
# the doubled frame is that margin, just inside the margin the cells begin.
gs_move 5 5
read -r fx fy fw fh <<<"$(gs_rect frame:)"
left=$((GS_X + 2 * fx)) top=$((GS_Y + 2 * fy)) right=$((left + 2 * fw)) bottom=$((top + 2 * fh))
dark() # X Y W H: the mean of the region is near black
{
    local mean
    mean=$(convert "$E2E_WORK/scaled.png" -crop "$3x$4+$1+$2" +repage -colorspace gray \
        -format '%[fx:mean]' info:)
    awk -v m="$mean" 'BEGIN { exit !(m < 0.08) }'
}
# The board's first frame decodes its pictures (the double-size ones here): wait for it.
for i in $(seq 40); do
    sleep 0.25
    e2e_screenshot "$E2E_WORK/scaled.png"
    ! dark $((right - 40)) $((top + 20)) 20 20 && break
done
mid=$(((top + bottom) / 2)) centre=$(((left + right) / 2))
# Margin strips, 4 pixels deep, a few pixels from the doubled frame's edges.
dark $((left + 4)) $((mid - 100)) 4 200 || e2e_fail "no board margin at the doubled left edge"
dark $((right - 8)) $((mid - 100)) 4 200 || e2e_fail "no board margin at the doubled right edge"
dark $((centre - 100)) $((top + 4)) 200 4 || e2e_fail "no board margin at the doubled top edge"
dark $((centre - 100)) $((bottom - 8)) 200 4 || e2e_fail "no board margin at the doubled bottom edge"
# The cells start right after the margin and fill the rest: half-size cells in the lower
# left (the old fault) would leave the upper right dark.
! dark $((right - 40)) $((top + 20)) 20 20 || e2e_fail "the board's upper right cell is empty"
! dark $((left + 20)) $((top + 20)) 20 20 || e2e_fail "the board's upper left cell is empty"

# The panels too: the clock's digits sit in its doubled place (drawn in logical pixels they
# would land in the lower left quarter of their place).
read -r tx ty tw th <<<"$(gs_rect time:)"
darkest=$(convert "$E2E_WORK/scaled.png" -crop "$((2 * tw))x$((2 * th))+$((GS_X + 2 * tx))+$((GS_Y + 2 * ty))" \
    +repage -colorspace gray -format '%[fx:minima]' info:)
awk -v d="$darkest" 'BEGIN { exit !(d < 0.25) }' || e2e_fail "no clock digits in the clock's doubled place"

# The window draws the double-size pictures: the title on the background, where no panel
# draws, is the double-size picture pixel for pixel, much closer to it than to the usual
# picture magnified (what the window drew before the larger pictures existed).
gs_wait_still # the window's fade-in is over
e2e_screenshot "$E2E_WORK/title.png"
crop="600x110+40+50" # the title, "DRAVO 5 x 5", in device pixels of the window
convert "$E2E_WORK/title.png" -crop "600x110+$((GS_X + 40))+$((GS_Y + 50))" +repage "$E2E_WORK/title-shown.png"
convert "$(gs_data)/DV5/background@2x.png" -crop "$crop" +repage "$E2E_WORK/title-sharp.png"
convert "$(gs_data)/DV5/background.png" -filter Triangle -resize 200% -crop "$crop" +repage \
    "$E2E_WORK/title-soft.png"
sharp=$(rmse "$E2E_WORK/title-shown.png" "$E2E_WORK/title-sharp.png")
soft=$(rmse "$E2E_WORK/title-shown.png" "$E2E_WORK/title-soft.png")
awk -v s="$sharp" -v t="$soft" 'BEGIN { exit !(s != "" && t != "" && s < 0.03 && 3 * s < t) }' ||
    e2e_fail "the title is not drawn from the double-size picture (difference $sharp to it, $soft to the usual one magnified)"

# The game window moves with a drag on its background (no panel, button or board there).
read -r x y <<<"$(gs_scale "$GS_N" 40 640)"
moved_by_drag "$GS_WID" "$x" "$y" -100 60 "the game window"
gs_geometry

# The top row one cell to the left, at its doubled place, wins the seeded game.
read -r x0 y0 <<<"$(gs_cell 0 2)"
read -r x1 _ <<<"$(gs_cell 0 1)"
gs_drag "$x0" "$y0" "$x1" "$y0"
for i in $(seq 30); do
    grep -A5 "^\\[$SS_NAME/DV5/BASIC\\]" "$(gs_config)" | grep -q '^TotalWins=1$' && break
    [ "$i" -lt 30 ] || e2e_fail "the row drag at its doubled place did not win the game"
    sleep 0.1
done

# Ctrl+plus makes the window one and a half times its layout (logical pixels: three times
# on this screen) and keeps the choice; the screen holds no larger one.
read -r x y <<<"$(gs_scale "$GS_N" 40 640)"
gs_move "$x" "$y"
sleep 0.3
e2e_key ctrl+plus
for i in $(seq 30); do
    gs_geometry
    [ "$GS_W $GS_H" = "$((3 * bw)) $((3 * bh))" ] && break
    [ "$i" -lt 30 ] || e2e_fail "Ctrl+plus gave a window ${GS_W}x$GS_H, not $((3 * bw))x$((3 * bh))"
    sleep 0.1
done
[ "$(gs_setting WindowScale)" = 1.5 ] || e2e_fail "the scale kept is '$(gs_setting WindowScale)', not 1.5"
((GS_X >= 0 && GS_Y >= 0 && GS_X + GS_W <= 3200 && GS_Y + GS_H <= 2400)) ||
    e2e_fail "the larger window at $GS_X,$GS_Y is not on the screen"

ss_quit game
[ "${E2E_STATUS[game]}" = 0 ] || e2e_fail "the game ended with ${E2E_STATUS[game]}"
echo "PASS"
