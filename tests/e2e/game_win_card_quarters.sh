#!/usr/bin/env bash
# The bonus card of a won game lies over the pop-up menu. A click on any quarter of it (the
# places of setup, statistics, help and exit) leaves the win screen with a new game and does
# nothing else: the game screen stays, no page opens and the program goes on. One run of
# the game per quarter, each from a saved game one move from a win.
source "$(dirname "$0")/lib/opening.sh"
e2e_prepare

for quarter in 0 1 2 3; do
    rm -f "$(gs_config)"
    gs_seed_one_move_from_win
    e2e_open_game game last
    gs_wait_faded
    read -r mx my mw mh <<<"$(gs_region menu:)"
    # The pages open over the hint card below the menu.
    read -r sx sy sw sh <<<"$(gs_region stat:)"
    below_y=$((sy + sh * 60 / 100))
    below_h=$((sh * 35 / 100))
    gs_move 5 5
    sleep 0.5
    e2e_screenshot "$E2E_WORK/start-$quarter.png"

    # The winning move: the top row one cell to the left.
    read -r x0 y0 <<<"$(gs_cell 0 2)"
    read -r x1 _ <<<"$(gs_cell 0 1)"
    gs_drag "$x0" "$y0" "$x1" "$y0"
    gs_move 5 5
    sleep 1
    e2e_screenshot "$E2E_WORK/won-$quarter.png"
    gs_changed "$E2E_WORK/start-$quarter.png" "$E2E_WORK/won-$quarter.png" \
        "$mx" "$my" "$mw" "$mh" || e2e_fail "quarter $quarter: no bonus card after the win"

    read -r x y <<<"$(gs_menu_entry "$quarter")"
    gs_click_at "$x" "$y"
    # Still pointing at the place clicked: a page opened by the click would show now.
    e2e_screenshot "$E2E_WORK/clicked-$quarter.png"
    kill -0 "$pid" 2>/dev/null || e2e_fail "quarter $quarter: the click ended the program"
    xdotool search --onlyvisible --pid "$pid" --name '^Dravo ?Game$' >/dev/null 2>&1 ||
        e2e_fail "quarter $quarter: the game screen went away"
    gs_changed "$E2E_WORK/start-$quarter.png" "$E2E_WORK/clicked-$quarter.png" \
        "$sx" "$below_y" "$sw" "$below_h" &&
        e2e_fail "quarter $quarter: the click opened a page over the game"
    gs_changed "$E2E_WORK/won-$quarter.png" "$E2E_WORK/clicked-$quarter.png" \
        "$mx" "$my" "$mw" "$mh" || e2e_fail "quarter $quarter: the bonus card stayed"
    gs_tiles_changed "$E2E_WORK/won-$quarter.png" "$E2E_WORK/clicked-$quarter.png" ||
        e2e_fail "quarter $quarter: the board still shows the won game"

    ss_quit game
    [ "${E2E_STATUS[game]}" = 0 ] ||
        e2e_fail "quarter $quarter: the game ended with ${E2E_STATUS[game]}"
    # The game saved at the end is a new deal of the same kind, untouched.
    [ "$(gs_saved_board 0)" = "$GS_SEED_GOAL" ] || e2e_fail "quarter $quarter: another goal"
    [ "$(gs_saved_board 1)" != "$GS_SEED_GOAL" ] ||
        e2e_fail "quarter $quarter: the next game is already solved"
    [ "$(gs_saved_board 1)" != "$GS_SEED_BOARD" ] ||
        e2e_fail "quarter $quarter: no new game was dealt"
    [ "$(gs_saved_moves)" = 0 ] || e2e_fail "quarter $quarter: $(gs_saved_moves) moves"
    [ "$(gs_saved_type)" = 0 ] || e2e_fail "quarter $quarter: type $(gs_saved_type)"
done
echo "PASS"
