#!/usr/bin/env bash
# Without the game data an end-to-end test skips on a developer's machine but fails in CI,
# where the data is always built: a skipped run there would look green and check nothing.
set -u
harness="$(dirname "$0")/lib/harness.sh"
work=$(mktemp -d "${TMPDIR:-/tmp}/dravo-harness-XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/empty" "$work/built"
: >"$work/built/default.cst"

failures=0
# CI value ("-" for unset), data folder, expected exit status, expected word on stderr.
while read -r ci folder want word; do
    if [ "$ci" = - ]; then
        env -u CI DRAVO_GAME_DIR="$work/$folder" \
            bash -c 'source "$1"; e2e_require_data; echo reached' _ "$harness" \
            >"$work/out" 2>"$work/err"
    else
        env CI="$ci" DRAVO_GAME_DIR="$work/$folder" \
            bash -c 'source "$1"; e2e_require_data; echo reached' _ "$harness" \
            >"$work/out" 2>"$work/err"
    fi
    got=$?
    if [ "$got" != "$want" ] || ! grep -q "$word" "$work/err" "$work/out"; then
        echo "FAIL: CI=$ci data=$folder: status $got (want $want), output:" \
            "$(cat "$work/out" "$work/err")" >&2
        failures=$((failures + 1))
    fi
done <<'CASES'
- empty 77 SKIP
false empty 77 SKIP
0 empty 77 SKIP
true empty 1 FAIL
1 empty 1 FAIL
true built 0 reached
- built 0 reached
CASES
[ "$failures" = 0 ] || exit 1
echo "PASS"
