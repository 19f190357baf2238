#!/usr/bin/env bash
# Each option of the setup page is written to the configuration as soon as it is clicked;
# full screen also stretches the game screen over the work area and back.
source "$(dirname "$0")/lib/opening.sh"
e2e_prepare

e2e_open_game game
config=$(gs_config)

# Clicks an option's box on the setup page (opened from the menu first) and waits for the
# setting to reach the configuration file. On a loaded machine the page opens late: the
# option is clicked only once the window has drawn the page and is still again. Should the
# click still be lost, the setting never changes, so one more try cannot toggle it twice.
toggle()
{
    local key=$1 name=$2 want=$3 x y i try from
    for try in 1 2; do
        gs_geometry
        from=$(gs_paint_lines)
        gs_menu 0
        gs_wait_still 10 "$from"
        read -r x y <<<"$(gs_point "$key" "$GS_N" setup:)"
        gs_click_at "$x" "$y"
        for i in $(seq 60); do
            [ "$(gs_setting "$name")" = "$want" ] && return 0
            sleep 0.1
        done
        echo "no change of $name after clicking $key (try $try)" >&2
    done
    e2e_fail "$name is '$(gs_setting "$name")' after clicking $key, not $want"
}

# Waits until the window keeps one size for a second: the full-screen change is done.
settle()
{
    local last="" i
    for i in $(seq 20); do
        sleep 0.5
        gs_geometry
        [ "$last" = "$GS_X $GS_Y $GS_W $GS_H" ] && return 0
        last="$GS_X $GS_Y $GS_W $GS_H"
    done
}

toggle setup-sound: SoundsOn 0
toggle setup-sound: SoundsOn 1
toggle setup-autohint: HintOn 1

windowed_w=$GS_W
toggle setup-full-screen: FullScreenOn 1
settle
[ "$GS_X" = 0 ] && [ "$GS_Y" = 0 ] && [ "$GS_W" -gt "$windowed_w" ] ||
    e2e_fail "full screen window at $GS_X,$GS_Y size ${GS_W}x$GS_H"
toggle setup-full-screen: FullScreenOn 0
settle
[ "$GS_W" = "$windowed_w" ] || e2e_fail "the window did not return to its size ($GS_W)"

ss_quit game
[ "${E2E_STATUS[game]}" = 0 ] || e2e_fail "the game ended with ${E2E_STATUS[game]}"
grep -q '^HintOn=1$' "$config" || e2e_fail "HintOn lost at exit"
echo "PASS"
