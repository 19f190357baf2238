#!/usr/bin/env bash
# Installs what is needed, builds the game and starts it. Without a usable display (no
# DISPLAY, or an X server that does not answer) it plays a short automated session on a
# virtual display of its own instead and saves screenshots of it: see
# scripts/headless-session.sh --help. DRAVO_RUN_HEADLESS=1 asks for that session even
# with a display.
set -euo pipefail
caller=$PWD
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
build=${DRAVO_BUILD_DIR:-build}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j"$(nproc)"

if [ "${DRAVO_RUN_HEADLESS:-0}" != 1 ] && [ -n "${DISPLAY:-}" ] &&
    timeout 10 xdpyinfo >/dev/null 2>&1; then
    exec "$build/app/dravo-game" "$@"
fi

if [ "${DRAVO_RUN_HEADLESS:-0}" = 1 ]; then
    echo "run: DRAVO_RUN_HEADLESS=1: playing an automated session on a virtual display"
elif [ -n "${DISPLAY:-}" ]; then
    echo "run: the display $DISPLAY does not answer: playing an automated session on a virtual display"
else
    echo "run: no display: playing an automated session on a virtual display"
fi
[ $# -eq 0 ] || echo "run: the arguments ($*) are not used by the automated session" >&2
# The screenshots go below the folder run.sh was started from, unless told otherwise.
shots=${DRAVO_SCREENSHOT_DIR:-screenshots}
case $shots in /*) ;; *) shots=$caller/$shots ;; esac
DRAVO_SCREENSHOT_DIR=$shots exec bash scripts/headless-session.sh "$build/app/dravo-game"
