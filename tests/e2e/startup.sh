#!/usr/bin/env bash
# Start-up unpacks the game data into a private folder of the user inside TMPDIR, opens the
# WAV-writing sound device (and names it on standard output), and a clean close saves the
# game into the configuration file.
source "$(dirname "$0")/lib/opening.sh"
e2e_prepare

e2e_start game
pid=${E2E_PID[game]}
ss_pass "$pid"
e2e_wait_window "$pid" DravoGame >/dev/null || e2e_fail "no game window"

folder="$TMPDIR/dravo-game-$(id -u)"
[ -d "$folder" ] && [ ! -L "$folder" ] || e2e_fail "no private data folder $folder"
[ "$(stat -c %a "$folder")" = 700 ] || e2e_fail "data folder mode is $(stat -c %a "$folder")"
# Nothing is unpacked loose into the temporary folder itself.
loose=$(find "$TMPDIR" -mindepth 1 -maxdepth 1 ! -name "dravo-game-$(id -u)")
[ -z "$loose" ] || e2e_fail "files outside the private folder: $loose"

# Every shared file, size-folder file and help page of the archive is there, byte for byte
# (but for the double-size pictures).
mkdir "$E2E_WORK/ref"
unzip -q "$DRAVO_GAME_DIR/default.cst" -d "$E2E_WORK/ref"
checked=0
while IFS= read -r name; do
    case "$name" in
        *@2x.*)
            # The double-size pictures wait for a magnified window; this one is at scale 1.
            [ ! -e "$folder/$name" ] || e2e_fail "$name unpacked for a window at scale 1"
            continue
            ;;
    esac
    case "$name" in
        */*/*/*) continue ;;
        [Hh][Ee][Ll][Pp]/*/*.*) ;;
        DV[357]/*/*) continue ;;
        DV[357]/*.*) ;;
        */*) continue ;;
        *.*) ;;
        *) continue ;;
    esac
    cmp -s "$E2E_WORK/ref/$name" "$folder/$name" || e2e_fail "$name not unpacked as in the archive"
    checked=$((checked + 1))
done < <(cd "$E2E_WORK/ref" && find . -type f | sed 's|^\./||')
[ "$checked" -gt 10 ] || e2e_fail "only $checked files in the archive"
for name in DV3 DV5 DV7 ; do
    [ -d "$folder/$name" ] || e2e_fail "size folder $name missing"
done

grep -Eq '^Opened .+ Device$' "$E2E_WORK/game.out" || e2e_fail "no device line on stdout"

e2e_stop game
[ "${E2E_STATUS[game]}" = 0 ] || e2e_fail "the game ended with ${E2E_STATUS[game]}"
[ "$(head -c 4 "$E2E_WAV")" = RIFF ] || e2e_fail "the sound device wrote no WAV file"
[ "$(gs_saved_field 0)" = 5 ] ||
    e2e_fail "the game was not saved at exit"
echo "PASS: $checked files checked"
