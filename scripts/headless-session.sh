#!/usr/bin/env bash
# Plays a short automated session of Dravo Game on a virtual display of its own and keeps
# screenshots of it: for machines without a desktop (scripts/run.sh uses it there).
set -u

usage()
{
    cat <<'EOF'
Usage: headless-session.sh [GAME [DATA_DIR]]

Starts the game on a virtual display of its own (Xvfb) and plays a short session: skips
the intro, types a player name, chooses a new game, asks the hint button for a hint and
follows the hinted move with the mouse, then leaves through the menu (Exit) and the
closing screen. Screenshots of each step and the sound the game played (sound.ogg) are
saved in a new folder whose name is printed on standard output ("screenshots: FOLDER").
The exit status is 0 only when the whole session went through and the game ended with 0.

The session runs with a private, throw-away home and temporary folder: your own settings,
statistics and saved games (~/.config/DravoAppPromo5.conf) are never read or changed.

Arguments (or the environment variables in brackets):
  GAME          the game executable                            [DRAVO_GAME]
  DATA_DIR      the folder with the game data, default.cst     [DRAVO_GAME_DIR]
                (default: the executable's folder, where the game looks for it)

Environment:
  DRAVO_SCREENSHOT_DIR  where the session folder is made (default: ./screenshots); each
                        session gets a new folder session-XXXXXX in it, readable by you only
  DRAVO_PLAYER          the player name to type (letters and digits, default PLAYER)
EOF
}

case "${1:-}" in
-h | --help)
    usage
    exit 0
    ;;
esac
if [ $# -gt 2 ]; then
    usage >&2
    exit 2
fi

die()
{
    echo "headless-session: $*" >&2
    exit 1
}

absolute() { case $1 in /*) echo "$1" ;; *) echo "$PWD/$1" ;; esac }

DRAVO_GAME=${1:-${DRAVO_GAME:-}}
[ -n "$DRAVO_GAME" ] || die "no game executable given (see --help)"
DRAVO_GAME_DIR=${2:-${DRAVO_GAME_DIR:-$(dirname "$DRAVO_GAME")}}
[ -x "$DRAVO_GAME" ] || die "the game $DRAVO_GAME is not an executable"
[ -f "$DRAVO_GAME_DIR/default.cst" ] || die "no game data (default.cst) in $DRAVO_GAME_DIR"
# The harness changes HOME and TMPDIR and may run from elsewhere: absolute paths only.
DRAVO_GAME=$(absolute "$DRAVO_GAME")
DRAVO_GAME_DIR=$(absolute "$DRAVO_GAME_DIR")
export DRAVO_GAME DRAVO_GAME_DIR
# Data elsewhere than beside the game is handed to it as its archive.
game_args=()
[ "$DRAVO_GAME_DIR" -ef "$(dirname "$DRAVO_GAME")" ] || game_args=("$DRAVO_GAME_DIR/default.cst")

player=${DRAVO_PLAYER:-PLAYER}
[[ $player =~ ^[A-Za-z0-9]+$ ]] || die "the player name takes letters and digits only"

base=$(absolute "${DRAVO_SCREENSHOT_DIR:-screenshots}")
mkdir -p "$base" || die "cannot make the screenshot folder $base"
# A new folder with an unpredictable name for every session, readable by the owner only.
shots=$(mktemp -d "$base/session-XXXXXX") || die "cannot make a folder in $base"
echo "screenshots: $shots"

lib=$(dirname "$(absolute "$0")")/../tests/e2e/lib
# shellcheck source=SCRIPTDIR/../tests/e2e/lib/harness.sh
source "$lib/harness.sh"
# shellcheck source=SCRIPTDIR/../tests/e2e/lib/game_screen.sh
source "$lib/game_screen.sh"
# shellcheck source=SCRIPTDIR/../tests/e2e/lib/start_screen.sh
source "$lib/start_screen.sh"
SS_NAME=$player
keep_work=${E2E_KEEP:-0}

e2e_init
# On a failure, the game's output and the harness's last picture go with the screenshots.
session_end()
{
    if [ "$1" != 0 ] && [ -n "$E2E_WORK" ]; then
        cp "$E2E_WORK"/game.out "$E2E_WORK"/game.err "$E2E_WORK"/failure.png "$shots"/ 2>/dev/null
        echo "headless-session: failed; what was saved is in $shots" >&2
        E2E_KEEP=$keep_work
    fi
    e2e_cleanup
}
trap 'session_end $?' EXIT
# Interrupted: the same clean-up, reported as a failure.
trap 'exit 130' INT
trap 'exit 143' TERM HUP

shot()
{
    "$@"
    [ -s "${*: -1}" ] || e2e_fail "no screenshot ${*: -1}"
    echo "saved $(basename "${*: -1}")"
}
game_shot()
{
    gs_move 5 5
    sleep 0.5
    import -window root -crop "${GS_W}x${GS_H}+${GS_X}+${GS_Y}" +repage "$1"
}

echo "starting the game on the virtual display $DISPLAY"
DRAVO_HINT_TRACE=1 e2e_start game "${game_args[@]}"
pid=${E2E_PID[game]}
err=$E2E_WORK/game.err

# The start screen opens with the intro; a key skips it to the name entry.
ss_wait_dialog "$pid" start 30
shot ss_shot "$shots/01-start-intro.png"
read -r x y <<<"$(ss_point start torus:)"
# Without a window manager the keys reach the window under the pointer.
xdotool mousemove "$x" "$y"
e2e_key space
ss_wait_name_entry 15
e2e_type "$player"
sleep 0.3
shot ss_shot "$shots/02-name-typed.png"
ss_click_key start new_game:
ss_gone "$pid" || e2e_fail "the start screen stayed after choosing a new game"

# A new game from the start screen is a 5 x 5 one (GS_N).
gs_find_window "$pid"
shot game_shot "$shots/03-game.png"
# The yin-yang is found before the hint's arrow may cover it.
GS_YIN_YANG=$(gs_yin_yang) || e2e_fail "no yin-yang on the board"

gs_ask_hint "$err" "$GS_N" 10 || e2e_fail "the hint button gave no move"
shot game_shot "$shots/04-hint.png"
read -r hx hy hw hh <<<"$(gs_region hint_win:)"
gs_changed "$shots/03-game.png" "$shots/04-hint.png" $((hx - GS_X)) $((hy - GS_Y)) "$hw" "$hh" ||
    e2e_fail "the hint card shows no hint"

mark=$(stat -c %s "$err")
gs_follow_hint "$err" || e2e_fail "the hinted move could not be followed"
echo "followed the hinted move $GS_HINT_MOVE"
# The game took it as shown: its hint traced the next step (or its end), not an abort.
taken=$(tail -c +"$((mark + 1))" "$err")
grep -q '^Aborted' <<<"$taken" && e2e_fail "the game did not take the hinted move as shown"
grep -Eq '^(Next Move : |gotovo\.\.\.)$' <<<"$taken" || e2e_fail "the game did not take the hinted move"
shot game_shot "$shots/05-after-move.png"

# Exit from the menu brings the closing screen; a click on it ends the game.
gs_menu 3
ss_wait_dialog "$pid" end
shot ss_shot "$shots/06-closing.png"
ss_dismiss_closing "$pid"
e2e_wait_exit "$pid" 10
[ "$E2E_EXIT" != 124 ] || e2e_fail "the game did not end after the closing screen"
unset "E2E_PID[game]"
[ "$E2E_EXIT" = 0 ] || e2e_fail "the game ended with status $E2E_EXIT"

# What the game played, as proof that the sound worked: compressed, the raw output is large.
if [ -s "$E2E_WAV" ]; then
    if sox -V1 "$E2E_WAV" "$shots/sound.ogg" 2>/dev/null; then
        echo "saved sound.ogg ($(soxi -d "$shots/sound.ogg" 2>/dev/null) of the game's sound)"
    else
        cp "$E2E_WAV" "$shots/sound.wav" && echo "saved sound.wav"
    fi
fi
echo "session done: the game ended with status 0; screenshots in $shots"
