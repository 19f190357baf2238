#!/usr/bin/env bash
# Runs the whole test suite (unit, GL, data and end-to-end tests) of a built tree again and
# again on a busy machine, to find the tests that only hold when the machine is idle:
#   stress  RUNS times beside `stress-ng --cpu 4` (default 5 runs)
#   pinned  RUNS times with every test process on the first core (`taskset -c 0`, default 3)
#   both    the two, one after the other (the default)
# Usage: test-under-load.sh [stress|pinned|both] [RUNS] [BUILD]   (BUILD: default build/,
# built by scripts/test.sh). Extra arguments for ctest go in DRAVO_CTEST_ARGS (e.g. "-L unit").
# Prints each run's failures and, at the end, every test that failed with how often; the
# logs stay in BUILD/load-runs/. Exits with 1 when any run failed.
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:-both}
runs=${2:-}
build=${3:-${DRAVO_BUILD_DIR:-build}}
case $mode in stress | pinned | both) ;; *)
    echo "usage: $0 [stress|pinned|both] [RUNS] [BUILD]" >&2
    exit 2
    ;;
esac
[ -f "$build/CTestTestfile.cmake" ] || { echo "$build is not a built tree (scripts/test.sh)" >&2; exit 2; }
command -v stress-ng >/dev/null || [ "$mode" = pinned ] ||
    { echo "stress-ng is missing (scripts/install-deps.sh installs it)" >&2; exit 2; }
logs=$build/load-runs
mkdir -p "$logs"
read -ra extra <<<"${DRAVO_CTEST_ARGS:-}"

stress_pid=""
stop_stress()
{
    if [ -n "$stress_pid" ]; then
        kill -TERM "$stress_pid" 2>/dev/null || true
        wait "$stress_pid" 2>/dev/null || true
        stress_pid=""
    fi
}
trap stop_stress EXIT
trap 'exit 130' INT TERM

failed_any=0
# As wide as the README's test command (scripts/test.sh) runs them.
jobs=$(($(nproc) * 2))
# One run of the whole suite: `ctest` behind the given command prefix. Keeps the log and
# adds the names of the failed tests to $logs/failures.txt.
run_suite()
{
    local name=$1
    shift
    local log=$logs/$name.log start=$SECONDS status=0
    "$@" ctest --test-dir "$build" --output-on-failure -j"$jobs" "${extra[@]}" >"$log" 2>&1 ||
        status=$?
    # ctest lists them at the end as "  123 - Name (Failed)" or "(Timeout)", "(Not Run)".
    local failures
    failures=$(sed -n '/^The following tests FAILED:/,$p' "$log" |
        sed -nE 's/^[[:space:]]*[0-9]+ - (.*) \(([A-Za-z ]+)\)$/\1 (\2)/p')
    echo "$name: $(grep -E '^[0-9]+% tests passed' "$log" || echo "no summary")," \
        "$((SECONDS - start)) s, load $(cut -d' ' -f1-3 /proc/loadavg)"
    if [ "$status" != 0 ]; then
        failed_any=1
        if [ -n "$failures" ]; then
            sed 's/^/    /' <<<"$failures"
            echo "$failures" >>"$logs/failures.txt"
        else
            echo "    ctest failed (exit $status) without a list of failed tests; see $log"
            echo "ctest exit $status in $name" >>"$logs/failures.txt"
        fi
    fi
}

: >"$logs/failures.txt"
if [ "$mode" != pinned ]; then
    # Four CPU hogs on top of the tests' own processes; on two cores the load is 4 and more.
    stress-ng --cpu 4 --timeout 4h --quiet &
    stress_pid=$!
    sleep 5
    for ((i = 1; i <= ${runs:-5}; ++i)); do
        run_suite "stress-$i"
    done
    stop_stress
fi
if [ "$mode" != stress ]; then
    for ((i = 1; i <= ${runs:-3}; ++i)); do
        run_suite "pinned-$i" taskset -c 0
    done
fi

echo "== tests that failed, with how often (logs in $logs):"
if [ -s "$logs/failures.txt" ]; then
    sort "$logs/failures.txt" | uniq -c | sort -rn
else
    echo "none"
fi
exit $failed_any
