#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer and runs each for a bounded time on its
# committed corpus. Fails when a target finds a crash, a sanitizer report or a broken check.
#   scripts/fuzz.sh [SECONDS-PER-TARGET [BUILD-FOLDER]]   (default 30, build-fuzz)
# Runs from any folder; a relative BUILD-FOLDER is taken from the folder it is called in,
# the default one lies in the checkout. (DRAVO_FUZZ_BUILD_DIR also names the folder.)
# New inputs that libFuzzer finds go to a scratch folder, not into the committed corpus;
# a crashing input is left in the build folder as crash-*, to be added to the corpus once
# the fault is fixed.
set -euo pipefail
seconds=${1:-30}
if ! [[ $seconds =~ ^[0-9]+$ ]] || ((seconds < 1)) || (($# > 2)); then
    echo "usage: $0 [SECONDS-PER-TARGET [BUILD-FOLDER]]" >&2
    exit 2
fi
build=${2:-${DRAVO_FUZZ_BUILD_DIR:-}}
root=$(cd "$(dirname "$0")/.." && pwd)
if [ -z "$build" ]; then
    build=$root/build-fuzz
fi
mkdir -p "$build"
build=$(cd "$build" && pwd)
cd "$root"
source scripts/ccache-env.sh
CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${ccache_flags[@]}" \
    -DDRAVO_FUZZ=ON -DDRAVO_HEADLESS=ON -DDRAVO_BUILD_DATA=OFF -DDRAVO_AREAS="model;ui;sound;fuzz" \
    >"$build/configure.log" 2>&1 || { cat "$build/configure.log" >&2; exit 1; }
targets=(fuzz_layout fuzz_colours fuzz_savedgame fuzz_wav)
cmake --build "$build" --target "${targets[@]}" -j2

# The targets run side by side: each is one process on one core, and a CI machine has two
# or more.
declare -A pids scratches
for target in "${targets[@]}"; do
    scratch=$(mktemp -d)
    scratches[$target]=$scratch
    # The scratch folder comes first, so that libFuzzer writes new inputs there only.
    (cd "$build" && ASAN_OPTIONS=detect_leaks=1 \
        "fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="$PWD/$target-" "$scratch" "$root/fuzz/corpus/$target" \
        >"$target.log" 2>&1) &
    pids[$target]=$!
done
status=0
for target in "${targets[@]}"; do
    echo "== $target: ${seconds}s"
    if ! wait "${pids[$target]}"; then
        echo "$target FAILED; log: $build/$target.log" >&2
        tail -n 40 "$build/$target.log" >&2
        status=1
    else
        grep -E '^stat::number_of_executed_units|^Done [0-9]+ runs|DONE +cov:' "$build/$target.log" || true
    fi
    rm -rf "${scratches[$target]}"
done
exit $status
