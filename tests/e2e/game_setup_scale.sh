#!/usr/bin/env bash
# The setup page's scale box: each click takes the next window scale the screen holds (on
# a 1600 x 1200 screen 1 and 1.5; 2 does not fit, so 1.5 goes back to 1), keeps it in the
# configuration as Ctrl+plus and Ctrl+minus do, the window takes that size at once, and
# the box shows the scale.
source "$(dirname "$0")/lib/opening.sh"
export E2E_SCREEN=1600x1200
e2e_prepare
printf 'WindowScale=1\n' >>"$(gs_config)"

e2e_open_game game
read -r _ _ bw bh <<<"$(gs_rect background:)"
gs_geometry
[ "$GS_W $GS_H" = "$bw $bh" ] || e2e_fail "the game starts at ${GS_W}x$GS_H, not its chosen ${bw}x$bh"

# The mean brightness (0..1) of the middle of the setup page's box KEY in the last
# screenshot of the window.
box_brightness()
{
    local key=$1 x y w h
    read -r x y <<<"$(gs_point "$key" "$GS_N" setup:)"
    read -r _ _ w h <<<"$(gs_rect "$key")"
    w=$((w * GS_W / bw / 2)) h=$((h * GS_H / bh / 2))
    convert "$E2E_WORK/setup.png" -crop "${w}x${h}+$((x - GS_X - w / 2))+$((y - GS_Y - h / 2))" \
        +repage -colorspace gray -format '%[fx:mean]' info:
}

# Opens the setup page, clicks the scale box and waits for the choice WANT to be kept and
# the window to take its size. A click lost to a page still opening on a loaded machine
# changes nothing, so one more try cannot step twice.
click_scale()
{
    local want=$1 x y i try from
    for try in 1 2; do
        gs_geometry
        from=$(gs_paint_lines)
        gs_menu 0
        gs_wait_still 10 "$from"
        read -r x y <<<"$(gs_point setup-scale: "$GS_N" setup:)"
        gs_click_at "$x" "$y"
        for i in $(seq 60); do
            if [ "$(gs_setting WindowScale)" = "$want" ]; then
                for i in $(seq 60); do
                    gs_geometry
                    [ "$GS_W $GS_H" = "$(awk -v k="$want" -v w="$bw" -v h="$bh" \
                        'BEGIN { printf "%d %d", w * k, h * k }')" ] && return 0
                    sleep 0.1
                done
                e2e_fail "scale $want kept, but the window is ${GS_W}x$GS_H"
            fi
            sleep 0.1
        done
        echo "no change of the scale after a click (try $try)" >&2
    done
    e2e_fail "the scale kept is '$(gs_setting WindowScale)' after clicking its box, not $want"
}

# Before any click the box shows "1": dark text on the white box, darker than the music's
# empty box.
gs_menu 0
sleep 0.5
gs_shot "$E2E_WORK/setup.png"
shown=$(box_brightness setup-scale:)
empty=$(box_brightness setup-music:)
awk -v m="$shown" -v e="$empty" 'BEGIN { exit !(m < e - 0.02) }' ||
    e2e_fail "the scale box shows no value (brightness $shown, an empty box $empty)"
gs_move 5 5

click_scale 1.5
click_scale 1
ss_quit game
[ "${E2E_STATUS[game]}" = 0 ] || e2e_fail "the game ended with ${E2E_STATUS[game]}"
[ "$(gs_setting WindowScale)" = 1 ] || e2e_fail "WindowScale lost at exit"
echo "PASS"
