#!/usr/bin/env bash
# Installs what is needed, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
build=${DRAVO_BUILD_DIR:-build}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j"$(nproc)"
if [ -x "$build/app/dravo-game" ]; then
  exec "$build/app/dravo-game" "$@"
fi
echo "The game window is not built yet; this build has the game model and its tests."
echo "Run 'bash scripts/test.sh' to exercise them."
