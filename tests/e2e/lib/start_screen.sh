# The start screen (shown before the game) and the closing screen (shown after it), driven
# from outside. Positions come from the screens' layout files in the unpacked game data and
# the dialog's place on the screen. Source after harness.sh.
#
#   SS_NAME                      the player name the tests type (default E2E)
#   ss_rect FORM KEY             "left top width height" of a layout key; FORM is start|end
#   ss_wait_dialog PID FORM [S]  waits until the dialog shows and has painted; sets SS_WID,
#                                SS_X, SS_Y, SS_W, SS_H
#   ss_point FORM KEY            screen point at the centre of KEY
#   ss_click_key FORM KEY        points at KEY (in two steps: the buttons react to motion)
#                                and clicks
#   ss_shot FILE                 a screenshot of the dialog alone (layout coordinates)
#   ss_picture NAME              path of a picture of the unpacked data
#   ss_wait_name_entry [S]       waits until the name entry shows (the fade is over)
#   ss_gone PID [S]              true once the dialog has gone
#   ss_inert PID new|last MESSAGE   clicks a choice and fails with MESSAGE if the start
#                                screen goes
#   ss_name_entry PID            waits for the start screen, points at its picture (at
#                                SS_PX SS_PY) and presses space: the intro ends and the name
#                                entry takes the keys
#   ss_pass PID [NAME] [new|last]   skips the intro, types NAME and chooses a game
#                                (ss_name_entry, then ss_enter)
#   ss_enter PID [NAME] [new|last]  types NAME into the name entry on show and chooses a
#                                game; fails if the start screen stays
#   ss_dismiss_closing PID       clicks the closing screen away (outside its buttons)
#   ss_quit NAME                 closes the game window (the game is saved, no closing
#                                screen) and waits for the end; the status is in
#                                E2E_STATUS[NAME]

declare -F gs_changed >/dev/null || source "$(dirname "${BASH_SOURCE[0]}")/game_screen.sh"

SS_NAME=${SS_NAME:-E2E}

ss_file()
{
    find "$(gs_data)" -maxdepth 1 -iname "$1" -print -quit
}
ss_picture() { ss_file "$1"; }

# The file gives top, left, height and width.
ss_rect()
{
    local form=$1 key=$2 file
    file=$(ss_file "prozori-$form.dat" 2>/dev/null)
    [ -n "$file" ] || { echo "no layout file prozori-$form.dat" >&2; return 1; }
    awk -v key="$key" '{ sub(/#.*/, "") } NF >= 5 && tolower($1) == key {
            r = ($3 + 0) " " ($2 + 0) " " ($5 + 0) " " ($4 + 0) } END { print r }' "$file"
}

ss_wait_dialog()
{
    local pid=$1 form=$2 seconds=${3:-15} i wid w="" h dev
    SS_WID=""
    for i in $(seq $((seconds * 10))); do
        kill -0 "$pid" 2>/dev/null || e2e_fail "the game ended while waiting for the $form screen"
        # The layout is there once the game has unpacked its data.
        [ -n "$w" ] || read -r _ _ w h <<<"$(ss_rect "$form" size: 2>/dev/null)"
        for wid in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
            # Not the game window (older games left the start screen without a title).
            case "$(xdotool getwindowname "$wid" 2>/dev/null)" in
            "Dravo Game" | DravoGame) continue ;;
            esac
            eval "$(xdotool getwindowgeometry --shell "$wid")"
            # The dialog may be scaled to the screen: the layout's shape, within a pixel
            # or two of rounding.
            if [ -n "$w" ] && ((WIDTH > 0 && (WIDTH * h - HEIGHT * w) ** 2 <= (2 * w) ** 2)); then
                SS_WID=$wid SS_X=$X SS_Y=$Y SS_W=$WIDTH SS_H=$HEIGHT SS_LW=$w SS_LH=$h
                break 2
            fi
        done
        sleep 0.1
    done
    [ -n "$SS_WID" ] || e2e_fail "no $form screen"
    # Painted: a window that has not drawn yet is one flat colour.
    for i in $(seq 50); do
        ss_shot "$E2E_WORK/ss-wait.png"
        dev=$(convert "$E2E_WORK/ss-wait.png" -colorspace gray \
            -format '%[fx:standard_deviation]' info:)
        awk -v d="$dev" 'BEGIN { exit !(d > 0.01) }' && return 0
        sleep 0.1
    done
    e2e_fail "the $form screen draws nothing"
}

ss_point()
{
    local x y w h
    read -r x y w h <<<"$(ss_rect "$1" "$2")"
    [ -n "$w" ] || e2e_fail "no layout key $2 in the $1 layout"
    echo "$((SS_X + (x + w / 2) * SS_W / SS_LW)) $((SS_Y + (y + h / 2) * SS_H / SS_LH))"
}

ss_click_key()
{
    local x y
    read -r x y <<<"$(ss_point "$1" "$2")"
    xdotool mousemove "$((x - 3))" "$((y - 2))"
    sleep 0.1
    xdotool mousemove "$x" "$y"
    sleep 0.1
    xdotool click 1
}

ss_shot()
{
    # In layout pixels, however large the dialog is on the screen.
    import -window root -crop "${SS_W}x${SS_H}+${SS_X}+${SS_Y}" +repage \
        -resize "${SS_LW}x${SS_LH}!" "$1"
}

# The logo turns where the picture shows an empty place, and the rest of the picture is the
# start picture alone: the fade has ended.
ss_wait_name_entry()
{
    local seconds=${1:-15} i picture tx ty tw th
    picture=$(ss_picture start.png)
    read -r tx ty tw th <<<"$(ss_rect start torus:)"
    for i in $(seq $((seconds * 5))); do
        ss_shot "$E2E_WORK/ss-name.png"
        if gs_changed "$picture" "$E2E_WORK/ss-name.png" "$tx" "$ty" "$tw" "$th" &&
            ! gs_changed "$picture" "$E2E_WORK/ss-name.png" 0 0 "$SS_W" "$ty"; then
            return 0
        fi
        sleep 0.2
    done
    e2e_fail "the name entry did not show"
}

ss_gone()
{
    local pid=$1 seconds=${2:-5} i
    for i in $(seq $((seconds * 10))); do
        xdotool search --onlyvisible --pid "$pid" 2>/dev/null | grep -qx "$SS_WID" || return 0
        sleep 0.1
    done
    return 1
}

ss_inert()
{
    ss_click_key start "$2_game:"
    ! ss_gone "$1" 1 || e2e_fail "$3"
}

ss_name_entry()
{
    ss_wait_dialog "$1" start
    # Without a window manager the keys reach the window under the pointer: point at the
    # picture, away from the buttons.
    read -r SS_PX SS_PY <<<"$(ss_point start torus:)"
    xdotool mousemove "$SS_PX" "$SS_PY"
    e2e_key space
}

ss_pass()
{
    ss_name_entry "$1"
    ss_enter "$@"
}

ss_enter()
{
    local pid=$1 name=${2:-$SS_NAME} choice=${3:-new}
    e2e_type "$name"
    ss_click_key start "${choice}_game:"
    ss_gone "$pid" || e2e_fail "the start screen stayed after choosing $choice game as $name"
}

ss_dismiss_closing()
{
    local pid=$1 x y
    local key kx ky kw kh lx ly
    ss_wait_dialog "$pid" end
    # On the logo, which must lie outside both buttons.
    read -r x y <<<"$(ss_point end torus:)"
    for key in www: friend:; do
        read -r kx ky kw kh <<<"$(ss_rect end "$key")"
        [ -n "$kh" ] || e2e_fail "no layout key $key in the end layout"
        lx=$(((x - SS_X) * SS_LW / SS_W)) ly=$(((y - SS_Y) * SS_LH / SS_H))
        if ((lx >= kx && lx < kx + kw && ly >= ky && ly < ky + kh)); then
            e2e_fail "the logo of the closing screen lies on its $key button"
        fi
    done
    xdotool mousemove "$x" "$y" click 1
}

ss_quit()
{
    local name=$1 pid=${E2E_PID[$1]} wid
    wid=$(e2e_wait_window "$pid" DravoGame 2) || e2e_fail "$name has no game window to close"
    e2e_close_window "$wid"
    e2e_wait_exit "$pid" 10
    [ "$E2E_EXIT" != 124 ] || e2e_fail "$name did not end after its window was closed"
    E2E_STATUS[$name]=$E2E_EXIT
    unset "E2E_PID[$name]"
}
