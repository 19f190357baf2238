#!/usr/bin/env bash
# Checks the Debian package as a packager and a user would meet it: lintian, then installs
# it and checks the AppStream data, the desktop entry, the manual page, the icons and the
# command line; starts the game on a virtual display, checks its window icon and that it
# unpacked its data; ends it, removes the package and checks that nothing of it is left.
# Needs root (dpkg). Usage: check-deb.sh PACKAGE.deb
set -euo pipefail
deb=$(realpath "${1:?usage: check-deb.sh PACKAGE.deb}")
here=$(cd "$(dirname "$0")/.." && pwd)

fail() { echo "check-deb: FAIL: $*" >&2; exit 1; }
say() { echo "check-deb: $*"; }

id=org.dravogame.DravoGame
exe=/usr/games/dravo-game
share=/usr/share/games/dravo-game
sizes="16 22 24 32 48 64 128 256 512"

work=$(mktemp -d "${TMPDIR:-/tmp}/dravo-deb-XXXXXX")
game_pid="" xvfb_pid="" installed=0
cleanup()
{
    [ -z "$game_pid" ] || kill -KILL "$game_pid" 2>/dev/null || true
    [ -z "$xvfb_pid" ] || kill -TERM "$xvfb_pid" 2>/dev/null || true
    [ "$installed" = 0 ] || dpkg --purge dravo-game >/dev/null 2>&1 || true
    rm -rf "$work"
}
trap cleanup EXIT

# -- the package as lintian sees it: no error and no warning (overrides carry their reason
#    in debian/dravo-game.lintian-overrides)
command -v lintian >/dev/null || fail "lintian is not installed"
lintian --pedantic --display-info "$deb" >"$work/lintian.txt" 2>&1 || true
cat "$work/lintian.txt"
! grep -E '^[EW]: ' "$work/lintian.txt" >/dev/null || fail "lintian reports errors or warnings"
say "lintian: no error, no warning"

export DEBIAN_FRONTEND=noninteractive
say "installing $(basename "$deb")"
installed=1
if ! dpkg -i "$deb"; then
    apt-get -f install -y || fail "the dependencies of the package could not be installed"
fi
[ "$(dpkg-query -W -f='${Status}' dravo-game)" = "install ok installed" ] || fail "dravo-game is not installed"
dpkg-query -L dravo-game >"$work/files.txt"

[ -x "$exe" ] && [ ! -L "$exe" ] || fail "$exe is not the program"
for f in default.cst dvn.htb about.png; do
    [ -s "$share/$f" ] || fail "$f is not in $share"
done

metainfo=/usr/share/metainfo/$id.metainfo.xml
appstreamcli validate --pedantic --no-net "$metainfo" || fail "the AppStream data is not valid"
desktop=/usr/share/applications/$id.desktop
desktop-file-validate "$desktop" || fail "the desktop entry is not valid"
grep -qx 'Exec=dravo-game' "$desktop" || fail "the desktop entry does not start dravo-game"
grep -qx "Icon=$id" "$desktop" || fail "the desktop entry does not name the icon $id"

man=/usr/share/man/man6/dravo-game.6.gz
[ -s "$man" ] || fail "no manual page $man"
zcat "$man" | groff -ww -z -man >"$work/groff.txt" 2>&1 || fail "groff cannot render the manual page"
[ ! -s "$work/groff.txt" ] || { cat "$work/groff.txt" >&2; fail "groff warns about the manual page"; }
say "AppStream data, desktop entry and manual page are clean"

for size in $sizes; do
    png=/usr/share/icons/hicolor/${size}x${size}/apps/$id.png
    [ -s "$png" ] || fail "no $size pixel icon"
    file -b "$png" | grep -q "PNG image data, $size x $size," || fail "$png is not $size x $size: $(file -b "$png")"
done
[ -s "/usr/share/icons/hicolor/scalable/apps/$id.svg" ] || fail "no scalable icon"
say "icons: $sizes and scalable"

# -- the command line answers without a display
version=$(dpkg-query -W -f='${Version}' dravo-game)
version=${version%-*}
for option in --help --version; do
    status=0
    env -u DISPLAY -u WAYLAND_DISPLAY "$exe" "$option" >"$work/out" 2>"$work/err" || status=$?
    [ "$status" = 0 ] || fail "dravo-game $option exited with $status"
    [ -s "$work/out" ] && [ ! -s "$work/err" ] || fail "dravo-game $option did not answer on standard output alone"
done
grep -qx "dravo-game $version" "$work/out" || fail "dravo-game --version says '$(cat "$work/out")', not $version"
status=0
env -u DISPLAY "$exe" --no-such-option >"$work/out" 2>"$work/err" || status=$?
[ "$status" = 2 ] && [ ! -s "$work/out" ] && grep -q Usage "$work/err" ||
    fail "an unknown option gave status $status instead of 2 and the usage on standard error"
say "--help, --version and an unknown option answer without a display"

# -- the game itself: a private home and temporary folder, the sound written to a file,
#    a virtual display
mkdir -m 700 "$work/home" "$work/tmp"
export HOME="$work/home" TMPDIR="$work/tmp"
unset XDG_CONFIG_HOME XDG_RUNTIME_DIR DBUS_SESSION_BUS_ADDRESS
printf '[wave]\nfile = %s\n' "$work/out.wav" >"$work/alsoft.conf"
export ALSOFT_CONF="$work/alsoft.conf" ALSOFT_DRIVERS=wave NO_AT_BRIDGE=1 GTK_A11Y=none
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.05
done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(head -n1 "$work/display")"

(cd "$work" && exec "$exe") >"$work/game.out" 2>"$work/game.err" &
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
say "the start screen appeared (${w}x${h})"

# The window manager's icon of the window: every size the program carries.
xprop -id "$wid" _NET_WM_ICON >"$work/icon.txt" || fail "xprop cannot read the window"
for size in 16 32 48 128; do
    grep -q "Icon ($size x $size)" "$work/icon.txt" || fail "the window has no $size pixel icon: $(head -c 200 "$work/icon.txt")"
done
say "the window carries the icon: $(grep -o 'Icon ([0-9]* x [0-9]*)' "$work/icon.txt" | tr '\n' ' ')"

for f in DV3/boje.dat DV5/boje.dat DV7/boje.dat DV5/prozori-shaped.dat prozori-start.dat; do
    [ -s "$folder/$f" ] || fail "$f was not unpacked into $folder"
done
# Unpacked byte for byte from the installed archive.
mkdir "$work/ref"
(cd "$work/ref" && unzip -q "$share/default.cst" DV5/boje.dat prozori-start.dat) || fail "the installed archive cannot be read"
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

# -- removal leaves nothing of the package: no file, and none of the folders it alone made
dpkg --purge dravo-game >/dev/null || fail "the package could not be removed"
installed=0
[ "$(dpkg-query -W -f='${Status}' dravo-game 2>/dev/null || true)" != "install ok installed" ] || fail "dravo-game is still installed"
left=""
while IFS= read -r path; do
    case $path in
    "" | /. ) continue ;;
    esac
    if [ -L "$path" ] || [ -f "$path" ]; then
        left="$left $path"
    elif [ -d "$path" ] && [ -z "$(dpkg-query -S "$path" 2>/dev/null)" ]; then
        left="$left $path/"
    fi
done <"$work/files.txt"
[ -z "$left" ] || fail "left after removal:$left"
say "PASS"
