#!/usr/bin/env bash
# Each option of the setup page is written to the configuration as soon as it is clicked;
# full screen also stretches the game screen over the work area and back.
source "$(dirname "$0")/lib/opening.sh"
e2e_prepare

e2e_open_game game
config=$(gs_config)

gs_setup_click setup-sound: SoundsOn 0
gs_setup_click setup-sound: SoundsOn 1
gs_setup_click setup-autohint: HintOn 1

windowed_w=$GS_W
gs_setup_click setup-full-screen: FullScreenOn 1
gs_settle
[ "$GS_X" = 0 ] && [ "$GS_Y" = 0 ] && [ "$GS_W" -gt "$windowed_w" ] ||
    e2e_fail "full screen window at $GS_X,$GS_Y size ${GS_W}x$GS_H"
gs_setup_click setup-full-screen: FullScreenOn 0
gs_settle
[ "$GS_W" = "$windowed_w" ] || e2e_fail "the window did not return to its size ($GS_W)"

ss_quit game
[ "${E2E_STATUS[game]}" = 0 ] || e2e_fail "the game ended with ${E2E_STATUS[game]}"
grep -q '^HintOn=1$' "$config" || e2e_fail "HintOn lost at exit"
echo "PASS"
