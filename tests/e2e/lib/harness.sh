# Runs the real game under a virtual display of its own, from the outside.
#
# Source this file, then:
#   e2e_require_data                 skip (exit 77) when the game data is not built; in
#                                    CI (CI set, not false or 0) fail instead: the data is
#                                    always built there, so a skip would hide a broken build
#   e2e_init                         private HOME, TMPDIR, sound-to-WAV output and an Xvfb
#                                    of E2E_SCREEN pixels (WIDTHxHEIGHT, default 1280x1024);
#                                    a test that wants a desktop scale exports GDK_SCALE;
#                                    E2E_XVFB_ARGS adds options ("-extension GLX": no GL);
#                                    E2E_WM=openbox runs that window manager on it
#   e2e_start NAME [ARGS...]         start the game; its pid is in E2E_PID[NAME], its
#                                    output in $E2E_WORK/NAME.out and NAME.err, its paints
#                                    in the paint log (e2e_paint_log)
#   e2e_paint_log                    the paint log's path: the game writes a line per paint
#                                    of a canvas, "MILLISECONDS CANVAS"
#   e2e_wait_window PID TITLE [S]    print the id of a visible window of PID titled TITLE
#                                    (a regular expression, anchored); fails after S
#                                    seconds (default 15) or when PID has ended
#   e2e_click X Y, e2e_type TEXT, e2e_key KEY   input through the XTEST extension
#   e2e_screenshot FILE              the whole screen as a picture
#   e2e_close_window WID             ask a window to close (like its close button)
#   e2e_wav_mark, e2e_wav_burst MARK  how long the sound played after a mark lasts
#   e2e_wait_exit PID [S]            wait for the program to end; its exit status is left
#                                    in E2E_EXIT (124 when it is still running)
#   e2e_stop NAME                    close NAME's windows, wait, kill as a last resort
#   e2e_fail MESSAGE                 report and end the test with a failure
# Everything started here is stopped, by its own pid, when the test script exits.
#
# Environment: DRAVO_GAME (the executable), DRAVO_GAME_DIR (its folder with the data),
# DRAVO_CLOSE_WINDOW (the close helper). E2E_KEEP=1 keeps the work folder.

set -u

declare -A E2E_PID=()
declare -A E2E_STATUS=()
E2E_WORK=""
E2E_XVFB_PID=""
E2E_WM_PID=""

e2e_fail()
{
    echo "FAIL: $*" >&2
    if [ -n "$E2E_WORK" ]; then
        for f in "$E2E_WORK"/*.out "$E2E_WORK"/*.err; do
            [ -s "$f" ] && { echo "--- $f" >&2; tail -n 20 "$f" >&2; }
        done
        e2e_screenshot "$E2E_WORK/failure.png" 2>/dev/null &&
            echo "screenshot: $E2E_WORK/failure.png" >&2
        E2E_KEEP=1
    fi
    exit 1
}

e2e_require_data()
{
    if [ ! -f "${DRAVO_GAME_DIR:-}/default.cst" ]; then
        case "${CI:-}" in
        "" | false | 0) ;;
        *)
            echo "FAIL: the game data is not built (no ${DRAVO_GAME_DIR:-?}/default.cst)," \
                "and CI always builds it" >&2
            exit 1
            ;;
        esac
        echo "SKIP: the game data is not built (no ${DRAVO_GAME_DIR:-?}/default.cst);" \
            "configure with DRAVO_BUILD_DATA=ON and the data area" >&2
        exit 77
    fi
}

e2e_cleanup()
{
    local name pid
    for name in "${!E2E_PID[@]}"; do
        pid=${E2E_PID[$name]}
        if kill -0 "$pid" 2>/dev/null; then
            kill -TERM "$pid" 2>/dev/null
            sleep 0.5
            kill -KILL "$pid" 2>/dev/null
        fi
    done
    if [ -n "$E2E_WM_PID" ]; then
        kill -TERM "$E2E_WM_PID" 2>/dev/null
        wait "$E2E_WM_PID" 2>/dev/null
    fi
    if [ -n "$E2E_XVFB_PID" ]; then
        kill -TERM "$E2E_XVFB_PID" 2>/dev/null
        wait "$E2E_XVFB_PID" 2>/dev/null
    fi
    if [ -n "$E2E_WORK" ]; then
        if [ "${E2E_KEEP:-0}" = 1 ]; then
            echo "work folder kept: $E2E_WORK" >&2
        else
            rm -rf "$E2E_WORK"
        fi
    fi
}

e2e_init()
{
    E2E_WORK=$(mktemp -d "${TMPDIR:-/tmp}/dravo-e2e-XXXXXX")
    trap e2e_cleanup EXIT
    mkdir -p "$E2E_WORK/home" "$E2E_WORK/tmp"
    chmod 700 "$E2E_WORK/home" "$E2E_WORK/tmp"
    export HOME="$E2E_WORK/home"
    export TMPDIR="$E2E_WORK/tmp"
    unset XDG_CONFIG_HOME XDG_RUNTIME_DIR
    # The planner's kept tables, as on a player's machine, shared by the tests of a build
    # (a test that wants a fresh cache sets XDG_CACHE_HOME itself).
    export XDG_CACHE_HOME="${DRAVO_E2E_CACHE:-$(dirname "${DRAVO_GAME:-$E2E_WORK/x}")/e2e-cache}"
    # OpenAL Soft writes everything it plays into one WAV file.
    export E2E_WAV="$E2E_WORK/out.wav"
    printf '[wave]\nfile = %s\n' "$E2E_WAV" >"$E2E_WORK/alsoft.conf"
    export ALSOFT_CONF="$E2E_WORK/alsoft.conf"
    export ALSOFT_DRIVERS=wave
    # The tests listen for the sound effects: the music, on by default, would cover them.
    # The music's own test switches it on from the setup page.
    mkdir -p "$HOME/.config"
    printf 'MusicOn=0\n' >"$HOME/.config/DravoAppPromo5.conf"
    # No desktop session: keep GTK from looking for one.
    export NO_AT_BRIDGE=1 GTK_A11Y=none
    unset DBUS_SESSION_BUS_ADDRESS

    # Xvfb picks a free display number and writes it to fd 3. It must not reset when its
    # last client leaves: the check below is such a client, and a game connecting during
    # that reset fails with "Unable to initialize GTK+".
    local screen=${E2E_SCREEN:-1280x1024}
    [[ $screen =~ ^[0-9]+x[0-9]+$ ]] || e2e_fail "E2E_SCREEN is not WIDTHxHEIGHT: $screen"
    # shellcheck disable=SC2086
    Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp -noreset ${E2E_XVFB_ARGS:-} \
        3>"$E2E_WORK/display" >"$E2E_WORK/xvfb.log" 2>&1 &
    E2E_XVFB_PID=$!
    local i
    for i in $(seq 100); do
        [ -s "$E2E_WORK/display" ] && break
        kill -0 "$E2E_XVFB_PID" 2>/dev/null || e2e_fail "Xvfb did not start"
        sleep 0.05
    done
    [ -s "$E2E_WORK/display" ] || e2e_fail "Xvfb gave no display number"
    export DISPLAY=":$(head -n1 "$E2E_WORK/display")"
    xdotool getdisplaygeometry >/dev/null 2>&1 ||
        e2e_fail "the virtual display $DISPLAY does not answer"
    case ${E2E_WM:-} in
    "") ;;
    openbox)
        command -v openbox >/dev/null || e2e_fail "openbox is not installed"
        openbox --sm-disable >"$E2E_WORK/wm.log" 2>&1 &
        E2E_WM_PID=$!
        # Running once it has claimed the screen: the root window names its manager.
        for i in $(seq 100); do
            xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
            kill -0 "$E2E_WM_PID" 2>/dev/null || e2e_fail "openbox did not start"
            sleep 0.05
        done
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' ||
            e2e_fail "openbox did not take the screen"
        ;;
    *) e2e_fail "unknown window manager E2E_WM=$E2E_WM" ;;
    esac
}

e2e_paint_log() { echo "${DRAVO_PAINT_LOG:-$E2E_WORK/paints.log}"; }

e2e_start()
{
    local name=$1
    shift
    # The paint log tells when a window has drawn: the tests wait for that, not for a while.
    DRAVO_PAINT_LOG=$(e2e_paint_log) "$DRAVO_GAME" "$@" >"$E2E_WORK/$name.out" \
        2>"$E2E_WORK/$name.err" &
    E2E_PID[$name]=$!
}

e2e_wait_window()
{
    local pid=$1 title=$2 seconds=${3:-15} i wid pattern
    pattern="^${title}\$"
    # The game window is titled "Dravo Game"; older scripts ask for it without the space.
    [ "$title" = DravoGame ] && pattern='^Dravo ?Game$'
    for i in $(seq $((seconds * 10))); do
        # --all: without it xdotool takes a window that meets either condition.
        wid=$(xdotool search --all --onlyvisible --pid "$pid" --name "$pattern" 2>/dev/null |
            head -n1)
        if [ -n "$wid" ]; then
            echo "$wid"
            return 0
        fi
        kill -0 "$pid" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}

e2e_click() { xdotool mousemove "$1" "$2" click 1; }
e2e_type() { xdotool type --delay 50 "$1"; }
e2e_key() { xdotool key "$@"; }
e2e_screenshot() { import -window root "$1"; }

e2e_close_window() { "$DRAVO_CLOSE_WINDOW" "$1"; }

# The sound output grows as it plays: a mark is how far it has got. Once the program has
# ended, e2e_wav_burst MARK prints how long the first sound after MARK lasts, from its first
# to its last audible sample before a pause (0 for silence).
e2e_wav_mark() { stat -c %s "$E2E_WAV" 2>/dev/null || echo 0; }
# Once the program has ended, e2e_wav_peak FROM TO prints the loudest sample (0 to 1)
# played between two marks.
e2e_wav_peak()
{
    local span
    span=$(awk -v a="$1" -v b="$2" -v s="$(stat -c %s "$E2E_WAV")" \
        -v d="$(soxi -D "$E2E_WAV" 2>/dev/null)" \
        'BEGIN { printf "%.3f %.3f", a / s * d, (b - a) / s * d }')
    # shellcheck disable=SC2086 # start and length
    sox "$E2E_WAV" -n trim $span stat 2>&1 | awk '/Maximum amplitude/ { print $3 }'
}
e2e_wav_burst()
{
    local start
    start=$(awk -v m="$1" -v s="$(stat -c %s "$E2E_WAV")" \
        -v d="$(soxi -D "$E2E_WAV" 2>/dev/null)" \
        'BEGIN { printf "%.3f", m / s * d }')
    # Up to the first pause of 0.3 s, then without the quiet ends.
    sox "$E2E_WAV" "$E2E_WORK/burst.wav" trim "$start" 3 silence 1 0.005 0.3% 1 0.3 0.3% \
        reverse silence 1 0.005 0.3% reverse 2>/dev/null
    soxi -D "$E2E_WORK/burst.wav" 2>/dev/null || echo 0
}

# Runs COMMAND until it succeeds, every tenth of a second (or every S seconds with
# --every S), for at most SECONDS seconds of the clock. 0 when it succeeded. The limit only
# catches a failure: on a busy machine each try takes longer, so leave it room.
#   e2e_wait_until [--every S] SECONDS COMMAND [ARGS...]
e2e_wait_until()
{
    local every=0.1
    if [ "$1" = --every ]; then
        every=$2
        shift 2
    fi
    local end=$((SECONDS + $1))
    shift
    while ! "$@"; do
        ((SECONDS < end)) || return 1
        sleep "$every"
    done
}

# Must run in the shell that started the program (not in a subshell) to see its status.
e2e_wait_exit()
{
    local pid=$1 seconds=${2:-10} i
    E2E_EXIT=124
    for i in $(seq $((seconds * 10))); do
        if ! kill -0 "$pid" 2>/dev/null; then
            wait "$pid"
            E2E_EXIT=$?
            return 0
        fi
        sleep 0.1
    done
}

e2e_stop()
{
    local name=$1 pid=${E2E_PID[$1]} wid i
    # Close whatever shows until the program ends.
    for i in $(seq 10); do
        for wid in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
            e2e_close_window "$wid" 2>/dev/null
        done
        e2e_wait_exit "$pid" 1
        [ "$E2E_EXIT" = 124 ] || break
    done
    if [ "$E2E_EXIT" = 124 ]; then
        kill -KILL "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    fi
    E2E_STATUS[$name]=$E2E_EXIT
    unset "E2E_PID[$name]"
    [ "$E2E_EXIT" != 124 ] || e2e_fail "$name did not end after its window was closed"
}
