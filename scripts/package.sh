#!/usr/bin/env bash
# Builds the game (in the build folder given, or build/) and makes the Debian package.
# Prints the path of the .deb on the last line of its output.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-${DRAVO_BUILD_DIR:-build}}
jobs=$(nproc)
[ "$jobs" -le 2 ] || jobs=2
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$build" -j"$jobs"
rm -f "$build"/package/dravo-game_*.deb
(cd "$build" && cpack -G DEB --config CPackConfig.cmake) >&2
shopt -s nullglob
debs=("$PWD/$build"/package/dravo-game_*.deb)
[ "${#debs[@]}" -eq 1 ] || { echo "package.sh: expected one .deb, found ${#debs[@]}" >&2; exit 1; }
echo "${debs[0]}"
