#!/usr/bin/env bash
# A temporary folder without room for the game data, or a disk that fills up while the game
# unpacks: the game says so once, leaves no file of the data behind (a data set cut short
# would pass for the real one) and ends with a failure.
#
# The small folder is a tmpfs of 2 MiB, mounted in a mount namespace of the test's own, so
# it goes with the test; a filling disk is a file size limit (the write fails as on a full
# disk). Root mounts in a plain mount namespace, anyone else in a user namespace.
if [ -z "${E2E_MOUNT_NAMESPACE:-}" ]; then
    for how in "-m" "-r -m"; do
        # shellcheck disable=SC2086
        if unshare $how --propagation private true 2>/dev/null; then
            # shellcheck disable=SC2086
            exec env E2E_MOUNT_NAMESPACE=1 unshare $how --propagation private bash "$0" "$@"
        fi
    done
    case "${CI:-}" in
        "" | false | 0)
            echo "SKIP: no mount namespace to make a small folder in" >&2
            exit 77
            ;;
    esac
    echo "FAIL: no mount namespace to make a small folder in" >&2
    exit 1
fi

source "$(dirname "$0")/lib/opening.sh"
e2e_prepare
small="$E2E_WORK/small"
mkdir "$small"
trap 'umount "$small" 2>/dev/null; e2e_cleanup' EXIT

# What the temporary folder is; what the message says.
while read -r how words; do
    mkdir -p "$small"
    limit=unlimited
    case "$how" in
        tmpfs)
            mount -t tmpfs -o size=2m,mode=1777 tmpfs "$small" || e2e_fail "cannot mount a tmpfs"
            ;;
        filesize) limit=256 ;; # KiB: the music and the video are larger
    esac
    (
        trap '' XFSZ
        ulimit -f "$limit"
        export TMPDIR="$small" DRAVO_PAINT_LOG="$E2E_WORK/paints.log"
        exec "$DRAVO_GAME"
    ) >"$E2E_WORK/game.out" 2>"$E2E_WORK/game.err" &
    E2E_PID[game]=$!
    pid=${E2E_PID[game]}

    box=$(e2e_wait_window "$pid" Message 30) || e2e_fail "$how: no message box"
    xdotool windowfocus --sync "$box"
    e2e_key Return
    e2e_wait_exit "$pid" 15
    unset "E2E_PID[game]"
    [ "$E2E_EXIT" != 124 ] || e2e_fail "$how: the game still runs after its message"
    [ "$E2E_EXIT" != 0 ] || e2e_fail "$how: the game ended with success"
    told=$(grep -c '^Message: ' "$E2E_WORK/game.err")
    [ "$told" = 1 ] || e2e_fail "$how: $told messages instead of one"
    grep -q "^Message: Problem writing to folder: '$small/dravo-game-$(id -u)/'" \
        "$E2E_WORK/game.err" || e2e_fail "$how: the message does not name the folder"
    for w in $words; do
        grep -qF "$w" "$E2E_WORK/game.err" || e2e_fail "$how: the message does not say $w"
    done
    left=$(find "$small" -type f)
    [ -z "$left" ] || e2e_fail "$how: files left behind: $(echo "$left" | head -n 5)"

    [ "$how" != tmpfs ] || umount "$small"
    rm -rf "$small"
done <<'CASES'
tmpfs needs KB are free.
filesize Aborting
CASES
echo "PASS"
