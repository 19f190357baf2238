#!/usr/bin/env bash
# Checks the Debian package as a user would meet it: installs it, checks the menu entry,
# starts the game from PATH on a virtual display, checks that it unpacked its data, ends it
# and removes the package again. Needs root (dpkg). Usage: check-deb.sh PACKAGE.deb
set -euo pipefail
deb=$(realpath "${1:?usage: check-deb.sh PACKAGE.deb}")
here=$(cd "$(dirname "$0")/.." && pwd)

fail() { echo "check-deb: FAIL: $*" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/dravo-deb-XXXXXX")
game_pid="" xvfb_pid="" installed=0
cleanup()
{
    [ -z "$game_pid" ] || kill -KILL "$game_pid" 2>/dev/null || true
    [ -z "$xvfb_pid" ] || kill -TERM "$xvfb_pid" 2>/dev/null || true
    [ "$installed" = 0 ] || dpkg -r dravo-game >/dev/null 2>&1 || true
    rm -rf "$work"
}
trap cleanup EXIT

export DEBIAN_FRONTEND=noninteractive
echo "check-deb: installing $(basename "$deb")"
installed=1
if ! dpkg -i "$deb"; then
    apt-get -f install -y || fail "the dependencies of the package could not be installed"
fi
[ "$(dpkg-query -W -f='${Status}' dravo-game)" = "install ok installed" ] || fail "dravo-game is not installed"

exe=$(command -v dravo-game) || fail "dravo-game is not on PATH"
[ -L "$exe" ] || fail "$exe is not a link"
real=$(readlink -f "$exe")
dir=$(dirname "$real")
for f in default.cst dvn.htb about.png; do
    [ -s "$dir/$f" ] || fail "$f is not next to the game in $dir"
done
desktop=/usr/share/applications/dravo-game.desktop
desktop-file-validate "$desktop" || fail "the desktop file is not valid"
grep -qx 'Exec=dravo-game' "$desktop" || fail "the desktop file does not start dravo-game"
icon=$(find /usr/share/icons/hicolor -name dravo-game.png | head -n1)
[ -n "$icon" ] || fail "no icon installed"
if [ -f /usr/share/metainfo/dravo-game.metainfo.xml ] && command -v appstreamcli >/dev/null; then
    ! appstreamcli validate --no-net /usr/share/metainfo/dravo-game.metainfo.xml | grep -q '^E:' ||
        fail "the metainfo file has errors"
fi

# A private home and temporary folder, the sound written to a file, a virtual display.
mkdir -m 700 "$work/home" "$work/tmp"
export HOME="$work/home" TMPDIR="$work/tmp"
unset XDG_CONFIG_HOME XDG_RUNTIME_DIR DBUS_SESSION_BUS_ADDRESS
printf '[wave]\nfile = %s\n' "$work/out.wav" >"$work/alsoft.conf"
export ALSOFT_CONF="$work/alsoft.conf" ALSOFT_DRIVERS=wave NO_AT_BRIDGE=1 GTK_A11Y=none
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.05
done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(head -n1 "$work/display")"

(cd "$work" && exec dravo-game) >"$work/game.out" 2>"$work/game.err" &
game_pid=$!
# The first window is the start screen: a dialog without a title in the size its layout,
# unpacked from the archive, gives (the layout's rectangles are y x height width).
folder="$TMPDIR/dravo-game-$(id -u)"
wid="" w=""
for _ in $(seq 300); do
    kill -0 "$game_pid" 2>/dev/null || { cat "$work/game.err" >&2; fail "the game ended before showing its start screen"; }
    [ -n "$w" ] || read -r w h < <(awk '{ sub(/#.*/, "") } NF >= 5 && tolower($1) == "size:" { print $5 + 0, $4 + 0 }' \
        "$folder/prozori-start.dat" 2>/dev/null) || true
    for c in $(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null || true); do
        [ -n "$w" ] || break
        eval "$(xdotool getwindowgeometry --shell "$c")"
        if [ "$WIDTH" = "$w" ] && [ "$HEIGHT" = "$h" ]; then wid=$c; break; fi
    done
    [ -n "$wid" ] && break
    sleep 0.1
done
[ -n "$wid" ] || fail "the start screen of the game did not appear"
echo "check-deb: the start screen appeared (${w}x${h})"

for f in DV3/boje.dat DV5/boje.dat DV7/boje.dat DV5/prozori-shaped.dat prozori-start.dat; do
    [ -s "$folder/$f" ] || fail "$f was not unpacked into $folder"
done
# Unpacked byte for byte from the installed archive.
mkdir "$work/ref"
(cd "$work/ref" && unzip -q "$dir/default.cst" DV5/boje.dat prozori-start.dat) || fail "the installed archive cannot be read"
for f in DV5/boje.dat prozori-start.dat; do
    cmp -s "$work/ref/$f" "$folder/$f" || fail "$f differs from the one in the archive"
done

# End the game: close its windows, and fall back to TERM if it does not go.
closer=""
for c in "$here/build/tests/e2e/x11-close-window" "${DRAVO_BUILD_DIR:-}/tests/e2e/x11-close-window"; do
    [ -x "$c" ] && closer=$c && break
done
for _ in $(seq 5); do
    for w in $(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null || true); do
        if [ -n "$closer" ]; then "$closer" "$w" 2>/dev/null || true; else xdotool windowclose "$w" 2>/dev/null || true; fi
    done
    for _ in $(seq 10); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$game_pid" 2>/dev/null || break
done
if kill -0 "$game_pid" 2>/dev/null; then
    kill -TERM "$game_pid"
    for _ in $(seq 30); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
fi
kill -0 "$game_pid" 2>/dev/null && fail "the game did not end"
wait "$game_pid" || true
game_pid=""

dpkg -r dravo-game >/dev/null || fail "the package could not be removed"
installed=0
[ ! -e /usr/lib/dravo-game/dravo-game ] && [ ! -e /usr/bin/dravo-game ] || fail "files were left after removal"
echo "check-deb: PASS"
