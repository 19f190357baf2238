#!/bin/sh
# Plays seeded games by following the hints and prints every game's move and hint count
# and each run's summary, without the timing. With a figures file, compares against it:
# a change to the moves or the solvers that changes how any game is played shows here.
# usage: hint-figures.sh DRAVO_HINTS [FIGURES]
set -eu
tool=$1
run() {
    for type in basic fixed hidden zen; do
        for size in 3 5 7 11 13; do
            games=30
            [ "$size" -ge 11 ] && games=5
            "$tool" --size "$size" --type "$type" --games "$games" --seed 1 |
                sed -e "s/^/$type $size /" -e 's/ games\/s [0-9]*$//'
        done
    done
}
if [ $# -lt 2 ]; then
    run
    exit 0
fi
out=$(mktemp)
trap 'rm -f "$out"' EXIT
run >"$out"
if ! diff -u "$2" "$out"; then
    echo "hint figures differ from $2" >&2
    exit 1
fi
echo "hint figures unchanged: $(grep -c ' seed ' "$out") games"
