# The opening the tests of the game share. Source this one file instead of the harness and
# the helpers of both screens, then:
#   e2e_prepare [win [TYPE]]         skip (or fail in CI) without the game data, then a
#                                    private world (e2e_init); "win" seeds a saved game one
#                                    move from a win (gs_seed_one_move_from_win TYPE)
#   e2e_open_size N                  a new basic N x N game (e2e_open_game, then the game
#                                    choices when N is not 5); sets GS_N
#   e2e_open_game [NAME [CHOICE]]    starts the game as NAME (default game), passes the
#                                    start screen as SS_NAME choosing CHOICE (new or last,
#                                    default new) and finds the game window; leaves the
#                                    game's pid in `pid`
# What a test sets up between the two (settings, environment) reaches the game.
#
# Scripts that run the game outside the tests (the pictures in docs/, the figures in bench/)
# say first where it was built:
#   e2e_use_build BUILD [TOOLS]      the game and its data from BUILD/app, the window closing
#                                    helper from TOOLS (default BUILD)

source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"
source "$(dirname "${BASH_SOURCE[0]}")/game_screen.sh"
source "$(dirname "${BASH_SOURCE[0]}")/start_screen.sh"

e2e_prepare()
{
    e2e_require_data
    e2e_init
    if [ "${1:-}" = win ]; then
        gs_seed_one_move_from_win "${2:-0}"
    fi
}

e2e_open_game()
{
    local name=${1:-game} choice=${2:-new}
    e2e_start "$name"
    pid=${E2E_PID[$name]}
    ss_pass "$pid" "$SS_NAME" "$choice"
    gs_find_window "$pid"
}

e2e_open_size()
{
    GS_N=5
    e2e_open_game game
    if [ "$1" != 5 ]; then
        gs_choose "dv_${1}_b:"
        sleep 1
    fi
    GS_N=$1
}

e2e_use_build()
{
    local build=$1 tools=${2:-$1}
    export DRAVO_GAME=$build/app/dravo-game DRAVO_GAME_DIR=$build/app
    export DRAVO_CLOSE_WINDOW=$tools/tests/e2e/x11-close-window
    export DRAVO_WINDOW_WATCH=$tools/tests/e2e/x11-window-watch
}
