#!/usr/bin/env bash
# A settings file with one line that is not UTF-8 (Latin-1 text written by hand or by an
# old tool): the game reads every other line, the statistics and saved games of all
# players survive a whole session, and the odd line is written back byte for byte.
source "$(dirname "$0")/lib/opening.sh"
e2e_prepare win
printf 'Note=caf\xe9\n[%s/DV5/BASIC]\nTotalWins=41\nBestWin=900\n[ANA/DV3/ZEN]\nTotalWins=7\n' \
    "$SS_NAME" >>"$(gs_config)"
cp "$(gs_config)" "$E2E_WORK/before.conf"

e2e_open_game game new
sleep 1
ss_quit game
[ "${E2E_STATUS[game]}" = 0 ] || e2e_fail "the game ended with ${E2E_STATUS[game]}"

conf=$(gs_config)
grep -aqx $'Note=caf\xe9' "$conf" || e2e_fail "the Latin-1 line was not kept byte for byte"
grep -A3 "^\\[$SS_NAME/DV5/BASIC\\]" "$conf" | grep -q '^TotalWins=41$' ||
    e2e_fail "the player's statistics were lost"
grep -A3 '^\[ANA/DV3/ZEN\]' "$conf" | grep -q '^TotalWins=7$' ||
    e2e_fail "another player's statistics were lost"
# A new game was chosen: the saved game is now that one, and the player was not bothered.
[ "$(gs_saved_moves)" = 0 ] || e2e_fail "no saved game of the session"
! grep -q '^Message:' "$E2E_WORK/game.err" || e2e_fail "a message was shown: $(cat "$E2E_WORK/game.err")"
echo "PASS"
