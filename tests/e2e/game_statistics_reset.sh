#!/usr/bin/env bash
# RESET on the statistics card takes two presses: one press leaves the statistics as they
# are in the configuration file, a second one zeroes them. Also: keys still reach the game
# after a click on the board.
source "$(dirname "$0")/lib/opening.sh"
e2e_prepare

mkdir -p "$HOME/.config"
printf '[%s/DV5/BASIC]\nTotalWins=3\nTotalLoses=2\nBestWin=900\nAverageWin=450\n' \
    "$SS_NAME" >>"$(gs_config)"
stats() {
    grep -A4 "^\\[$SS_NAME/DV5/BASIC\\]" "$(gs_config)" | grep -E '^(TotalWins|TotalLoses|BestWin|AverageWin)=' |
        sort | tr '\n' ' '
}
before=$(stats)

e2e_open_game game new
gs_wait_faded
read -r sx sy sw sh <<<"$(gs_region stat:)"
gs_move 5 5
sleep 0.5
e2e_screenshot "$E2E_WORK/start.png"

# A click on a tile (no move), then a key: the help opens, Escape closes it.
read -r x y <<<"$(gs_cell 1 1)"
gs_click_at "$x" "$y"
e2e_key F1
sleep 1
e2e_screenshot "$E2E_WORK/help.png"
gs_changed "$E2E_WORK/start.png" "$E2E_WORK/help.png" "$sx" "$sy" "$sw" "$sh" ||
    e2e_fail "F1 after a click on the board opened no help"
e2e_key Escape
sleep 0.5

# The statistics card (menu entry 1) and its RESET button, once.
gs_menu 1
sleep 0.5
read -r rx ry <<<"$(gs_point stat_reset: 5 stat:)"
gs_click_at "$rx" "$ry"
sleep 0.5
[ "$(stats)" = "$before" ] || e2e_fail "one press of RESET changed the statistics: $(stats)"

# Twice: now they go.
xdotool click 1
sleep 0.5
[ "$(stats)" = "AverageWin=0 BestWin=0 TotalLoses=0 TotalWins=0 " ] ||
    e2e_fail "two presses of RESET left: $(stats)"

ss_quit game
[ "${E2E_STATUS[game]}" = 0 ] || e2e_fail "the game ended with ${E2E_STATUS[game]}"
echo "PASS"
