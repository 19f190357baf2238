#!/usr/bin/env bash
# A saved game whose move counter is beyond anything the game can count (it would show
# "2147483..." and save -2147483648): continuing it is refused, the record is kept aside
# beside the settings file, the player is told once, and a new game begins.
source "$(dirname "$0")/lib/opening.sh"
e2e_prepare win
sed -i 's/\\n0\\n0\\n0\\n0\\n$/\\n0\\n2147483647\\n0\\n0\\n/' "$(gs_config)"
grep -q '\\n2147483647\\n' "$(gs_config)" || e2e_fail "the seeded game was not changed"
seeded=$(sed -n 's/^OldGameData=//p' "$(gs_config)")

e2e_start game
pid=${E2E_PID[game]}
ss_pass "$pid" "$SS_NAME" last
box=$(e2e_wait_window "$pid" Message) || e2e_fail "the player was not told"
grep -q '^Message: Your last game could not be continued' "$E2E_WORK/game.err" ||
    e2e_fail "the message is not on standard error"
e2e_close_window "$box"
gs_find_window "$pid"

kept=$(find "$HOME/.config" -name "DravoAppPromo5.conf.saved-game-$SS_NAME.damaged-*")
[ "$(echo "$kept" | wc -w)" = 1 ] || e2e_fail "not one copy kept aside: $kept"
grep -q "$kept" "$E2E_WORK/game.err" || e2e_fail "the message does not name the copy"
[ "$(cat "$kept")" = "$(printf '%b' "$seeded")" ] || e2e_fail "the copy is not the record"

ss_quit game
[ "${E2E_STATUS[game]}" = 0 ] || e2e_fail "the game ended with ${E2E_STATUS[game]}"
[ "$(grep -c '^Message:' "$E2E_WORK/game.err")" = 1 ] ||
    e2e_fail "told more than once: $(grep '^Message:' "$E2E_WORK/game.err")"
# The new game replaced the refused one: a 3 x 3 game with no moves.
[ "$(gs_saved_field 0)" = 3 ] && [ "$(gs_saved_moves 3)" = 0 ] ||
    e2e_fail "the saved game is not the new one: $(gs_saved_tokens | tr '\n' ' ')"
echo "PASS"
