#!/usr/bin/env bash
# Installs what is needed, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
source scripts/ccache-env.sh
build=${DRAVO_BUILD_DIR:-build}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDRAVO_WERROR=ON "${ccache_flags[@]}"
cmake --build "$build" -j"$(nproc)"
# Twice as many tests as cores: the end-to-end tests spend much of their time waiting on a
# window, a frame or a sound, and every test holds on a busy machine.
ctest --test-dir "$build" --output-on-failure -j"$(($(nproc) * 2))"
