#!/usr/bin/env bash
# Game data given as a folder, whose 7 x 7 folder lacks a picture or holds one cut short
# (as a disk that filled up while unpacking left it): choosing 7 x 7 says which picture,
# once, in a message box shown apart from any paint, and the game goes on at the size it
# had; another size deals, and the game ends cleanly.
source "$(dirname "$0")/lib/opening.sh"
e2e_prepare

data="$E2E_WORK/data"
mkdir "$data"
unzip -q "$DRAVO_GAME_DIR/default.cst" -d "$data"
cp -a "$data/DV7" "$E2E_WORK/DV7.whole"
# The layouts the helpers read are the game's data folder's.
gs_data() { echo "$data"; }
shows_box() { xdotool search --all --onlyvisible --pid "$1" --name '^Message$' >/dev/null 2>&1; }

# The picture, how it is spoiled.
while read -r picture spoil; do
    rm -rf "$data/DV7" "$HOME/.config"
    cp -a "$E2E_WORK/DV7.whole" "$data/DV7"
    case "$spoil" in
        delete) rm "$data/DV7/$picture" ;;
        cut) truncate -s 36864 "$data/DV7/$picture" ;;
    esac
    message="Message: Problem loading 'DV7/$picture'"

    e2e_start game "$data"
    pid=${E2E_PID[game]}
    ss_pass "$pid"
    gs_find_window "$pid"
    gs_choose "dv_7_b:"
    box=$(e2e_wait_window "$pid" Message) || e2e_fail "$picture $spoil: no message box"
    [ "$(grep -cF "$message" "$E2E_WORK/game.err")" = 1 ] ||
        e2e_fail "$picture $spoil: not told once that $picture is at fault"
    xdotool windowfocus --sync "$box"
    e2e_key Return
    for i in $(seq 50); do
        shows_box "$pid" || break
        sleep 0.1
    done
    ! shows_box "$pid" || e2e_fail "$picture $spoil: the box stays"
    kill -0 "$pid" 2>/dev/null || e2e_fail "$picture $spoil: the game ended"
    e2e_wait_window "$pid" DravoGame 2 >/dev/null || e2e_fail "$picture $spoil: no game window"

    # Asked again: the player knows already; the game stays as it is.
    gs_choose "dv_7_b:"
    sleep 1
    ! e2e_wait_window "$pid" Message 1 >/dev/null || e2e_fail "$picture $spoil: told twice"
    # Another size deals.
    gs_choose "dv_3_b:"
    sleep 1
    e2e_stop game
    [ "${E2E_STATUS[game]}" = 0 ] ||
        e2e_fail "$picture $spoil: the game ended with ${E2E_STATUS[game]}"
    [ "$(grep -c '^Message: ' "$E2E_WORK/game.err")" = 1 ] ||
        e2e_fail "$picture $spoil: other messages: $(grep '^Message: ' "$E2E_WORK/game.err")"
    [ "$(gs_saved_field 0)" = 3 ] ||
        e2e_fail "$picture $spoil: the game saved at exit is not 3 x 3: $(gs_saved_field 0)"
done <<'CASES'
t1.png delete
background.png cut
CASES
echo "PASS"
