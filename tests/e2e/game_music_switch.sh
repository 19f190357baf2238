#!/usr/bin/env bash
# The setup page switches the music like its other options: on, the game plays the music
# while it runs and keeps the choice; off, the game is silent and keeps that too. Sound
# effects are off, so that the music is all the output can hold.
source "$(dirname "$0")/lib/opening.sh"
e2e_prepare
printf 'MusicOn=0\nSoundsOn=0\n' >"$(gs_config)"

e2e_open_game game

sleep 1
quiet0=$(e2e_wav_mark)
sleep 1.5
quiet1=$(e2e_wav_mark)

gs_setup_click setup-music: MusicOn 1
sleep 1
on0=$(e2e_wav_mark)
sleep 2
on1=$(e2e_wav_mark)

gs_setup_click setup-music: MusicOn 0
sleep 1
off0=$(e2e_wav_mark)
sleep 2
off1=$(e2e_wav_mark)

ss_quit game
[ "${E2E_STATUS[game]}" = 0 ] || e2e_fail "the game ended with ${E2E_STATUS[game]}"
[ "$(gs_setting MusicOn)" = 0 ] || e2e_fail "MusicOn is not kept at exit"

before=$(e2e_wav_peak "$quiet0" "$quiet1")
on=$(e2e_wav_peak "$on0" "$on1")
off=$(e2e_wav_peak "$off0" "$off1")
echo "loudest sample: before ${before:-?}, music on ${on:-?}, switched off ${off:-?}"
awk -v l="${before:-1}" 'BEGIN { exit !(l < 0.001) }' || e2e_fail "sound before the music was switched on"
awk -v l="${on:-0}" 'BEGIN { exit !(l > 0.05) }' || e2e_fail "no music after switching it on"
awk -v l="${off:-1}" 'BEGIN { exit !(l < 0.001) }' || e2e_fail "sound after switching the music off"
echo "PASS"
