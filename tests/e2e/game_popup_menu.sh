#!/usr/bin/env bash
# The pop-up menu opens the setup page, the statistics and the help pages over the game
# screen, and its last entry ends the game (saving it) through the closing screen.
source "$(dirname "$0")/lib/opening.sh"
e2e_prepare

e2e_open_game game
gs_wait_faded

# The panels cover the card below the menu; in the game screen that place shows the hint
# card of the background.
read -r sx sy sw sh <<<"$(gs_region stat:)"
below_y=$((sy + sh * 60 / 100))
below_h=$((sh * 35 / 100))
gs_move 5 5
sleep 0.5
e2e_screenshot "$E2E_WORK/game.png"

entry=0
for panel in setup statistics help; do
    gs_menu $entry
    sleep 0.5
    e2e_screenshot "$E2E_WORK/$panel.png"
    gs_changed "$E2E_WORK/game.png" "$E2E_WORK/$panel.png" "$sx" "$below_y" "$sw" "$below_h" ||
        e2e_fail "the $panel panel did not open"
    # Away from every panel the game screen comes back.
    gs_move 5 5
    sleep 0.5
    e2e_screenshot "$E2E_WORK/$panel-closed.png"
    gs_changed "$E2E_WORK/game.png" "$E2E_WORK/$panel-closed.png" "$sx" "$below_y" "$sw" \
        "$below_h" && e2e_fail "the $panel panel did not close"
    entry=$((entry + 1))
done
# The three panels are different pictures.
gs_changed "$E2E_WORK/setup.png" "$E2E_WORK/statistics.png" "$sx" "$sy" "$sw" "$sh" ||
    e2e_fail "setup and statistics look the same"
gs_changed "$E2E_WORK/statistics.png" "$E2E_WORK/help.png" "$sx" "$sy" "$sw" "$sh" ||
    e2e_fail "statistics and help look the same"

# Exit saves the game, then the closing screen shows; a click outside its buttons ends the
# program.
gs_menu 3
ss_wait_dialog "$pid" end
[ "$(gs_saved_field 0)" = 5 ] || e2e_fail "the game was not saved before the closing screen"
ss_dismiss_closing "$pid"
e2e_wait_exit "$pid" 10
[ "$E2E_EXIT" = 0 ] || e2e_fail "exit from the menu ended with $E2E_EXIT"
unset "E2E_PID[game]"
echo "PASS"
