#!/usr/bin/env bash
# The start screen: after the intro the start picture fades in with the name entry; without
# a name no choice reacts; the name takes letters (as capitals) and digits only, and
# backspace, and a key it does not take is told on a line of its own under the name (until
# a key is taken); "last game" does nothing for a player without a saved game. The closing
# screen ends the program with success on a click outside its buttons.
source "$(dirname "$0")/lib/opening.sh"
e2e_prepare

e2e_start game
pid=${E2E_PID[game]}
ss_name_entry "$pid"

# The choices take a name already while the picture fades in.
ss_inert "$pid" new "new game reacts without a name"
ss_inert "$pid" last "last game reacts without a name"
xdotool mousemove "$SS_PX" "$SS_PY"
e2e_key BackSpace
e2e_type x
e2e_key BackSpace
e2e_type "a-b.1"
ss_inert "$pid" last "last game reacts for a player without a saved game"
ss_wait_name_entry

# The darkest grey (0..1) of the line under the name, on the start screen as shown.
name_notice()
{
    local x y w h
    read -r x y w h <<<"$(ss_rect start name_message:)"
    ss_shot "$E2E_WORK/notice.png"
    convert "$E2E_WORK/notice.png" -crop "${w}x${h}+${x}+${y}" +repage -colorspace gray \
        -format '%[fx:minima]' info:
}
# Waits until the line shows a text (shown) or none (clear); WHAT says after which keys.
expect_notice() # shown|clear WHAT
{
    local i ink
    for i in $(seq 30); do
        ink=$(name_notice)
        if [ "$1" = shown ]; then
            awk -v d="$ink" 'BEGIN { exit !(d < 0.3) }' && return 0
        else
            awk -v d="$ink" 'BEGIN { exit !(d > 0.45) }' && return 0
        fi
        sleep 0.1
    done
    e2e_fail "the line under the name is not $1 after $2 (darkest grey $ink)"
}
expect_notice clear "a name of letters and digits"
e2e_type " "
expect_notice shown "a space"
e2e_type "c"
expect_notice clear "a letter taken"
# xdotool types a letter the keyboard map lacks by binding it to a spare key for that one
# press: a busy game reads the press after the binding is undone and sees no letter. The
# letter gets a key of its own first.
spare=$(xmodmap -pke | awk 'NF == 3 { print $2; exit }')
[ -n "$spare" ] || e2e_fail "no spare key for the accented letter"
xmodmap -e "keycode $spare = eacute Eacute"
e2e_type "é"
expect_notice shown "an accented letter"
e2e_type "defg"
expect_notice clear "letters taken"
e2e_type "h"
expect_notice shown "a ninth character"
e2e_key BackSpace BackSpace BackSpace BackSpace BackSpace
expect_notice clear "Backspace"
ss_click_key start new_game:
ss_gone "$pid" || e2e_fail "new game did not end the start screen"

gs_find_window "$pid"
ss_quit game
[ "${E2E_STATUS[game]}" = 0 ] || e2e_fail "the game ended with ${E2E_STATUS[game]}"
[ "$(SS_NAME=AB1 gs_saved_field 0)" = 5 ] ||
    e2e_fail "no saved game of AB1 in: $(grep '^\[' "$(gs_config)")"
echo "PASS"
