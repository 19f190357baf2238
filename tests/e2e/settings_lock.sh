#!/usr/bin/env bash
# The lock that keeps a second copy of the game off a settings file tells the truth: what a
# crash or a power cut leaves behind blocks nothing, a second copy on the same settings
# file is refused (also when it runs with another HOME) and says so on standard error too,
# and a HOME that takes no file lets the game run without the lock, saying so.
source "$(dirname "$0")/lib/opening.sh"
e2e_prepare

config=$HOME/.config
# A lock file left by a crash, naming a process that is alive and someone else's (the
# display server), with the mode that the old lock refused to start with.
mkdir -p "$config"
echo "$E2E_XVFB_PID" >"$config/DravoAppPromo5.conf.lock"
chmod 644 "$config/DravoAppPromo5.conf.lock"

e2e_open_game first new
grep -q 'running without' "$E2E_WORK/first.err" && e2e_fail "the first copy found no lock"

# Another HOME with the same settings folder: the same settings file, so the same lock.
mkdir -m 700 "$E2E_WORK/home2"
HOME=$E2E_WORK/home2 XDG_CONFIG_HOME=$config e2e_start second
second=${E2E_PID[second]}
box=$(e2e_wait_window "$second" Message) || e2e_fail "the second copy shows no message"
grep -qx 'Message: Another instance of Dravo Game is already running.' "$E2E_WORK/second.err" ||
    e2e_fail "the refusal is not on standard error"
e2e_close_window "$box"
e2e_wait_exit "$second" 10
[ "$E2E_EXIT" != 124 ] || e2e_fail "the second copy is still running after its message"
[ "$E2E_EXIT" != 0 ] || e2e_fail "the second copy ended with success"
unset "E2E_PID[second]"
ss_quit first
[ "${E2E_STATUS[first]}" = 0 ] || e2e_fail "the first copy ended with ${E2E_STATUS[first]}"

# A read-only HOME (nothing can be made in it, not even the settings folder). As root,
# permissions bind nobody: the game then runs as the user nobody.
rohome=$E2E_WORK/rohome
mkdir "$rohome"
if [ "$(id -u)" = 0 ]; then
    chmod 755 "$E2E_WORK" "$rohome"
    # Its own temporary folder; sound to no device (it may not write the harness's file).
    export TMPDIR=$E2E_WORK/tmp-nobody DRAVO_PAINT_LOG=$E2E_WORK/tmp-nobody/paints.log
    export ALSOFT_DRIVERS=null
    mkdir -m 700 "$TMPDIR"
    chown 65534:65534 "$TMPDIR"
    printf '#!/bin/sh\nexec setpriv --reuid=65534 --regid=65534 --clear-groups "%s" "$@"\n' \
        "$DRAVO_GAME" >"$E2E_WORK/as-nobody"
    chmod 755 "$E2E_WORK/as-nobody"
    DRAVO_GAME=$E2E_WORK/as-nobody
    gs_data() { echo "$TMPDIR/dravo-game-65534"; }
else
    chmod 555 "$rohome"
fi
HOME=$rohome e2e_start readonly
pid=${E2E_PID[readonly]}
# Without a HOME to keep its caches in, the screen answers slowly: point, wait, click,
# and again until it goes.
ss_name_entry "$pid"
e2e_type "$SS_NAME"
read -r x y <<<"$(ss_point start new_game:)"
for i in $(seq 10); do
    xdotool mousemove $((x - 3 + i % 2 * 6)) "$y"
    sleep 1
    xdotool click 1
    ss_gone "$pid" 2 && break
    ((i < 10)) || e2e_fail "the start screen stayed after choosing a new game"
done
gs_find_window "$pid" 60
grep -q '^Dravo Game: running without the lock' "$E2E_WORK/readonly.err" ||
    e2e_fail "no word on standard error of running without the lock"
! grep -q 'Another instance' "$E2E_WORK/readonly.err" || e2e_fail "a false refusal"
# Nothing can be saved there: the game says so once at the end, and ends.
e2e_stop readonly
grep -q "^Message: Your settings, statistics and saved game could not be saved" \
    "$E2E_WORK/readonly.err" || e2e_fail "the lost settings were not reported"
[ -z "$(ls -A "$rohome")" ] || e2e_fail "something was made in the read-only HOME"
echo "PASS"
