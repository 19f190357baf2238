#!/usr/bin/env bash
# The real program's command line, without a display: a table of argument lists and what
# each must give (exit status, the stream that gets text, a pattern of that text). Also
# checks that the version it reports is the one of the Debian changelog and of the
# AppStream release list. Usage: command_line.sh PROGRAM SOURCE_FOLDER
set -euo pipefail
game=${1:?usage: command_line.sh PROGRAM SOURCE_FOLDER}
src=${2:?usage: command_line.sh PROGRAM SOURCE_FOLDER}
work=$(mktemp -d "${TMPDIR:-/tmp}/dravo-cli-XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

version=$(sed -n '1s/^dravo-game (\(.*\)-[^-]*).*/\1/p' "$src/debian/changelog")
release=$(grep -o '<release version="[^"]*"' "$src/data/desktop/org.dravogame.DravoGame.metainfo.xml" |
    head -n1 | cut -d'"' -f2)
[ -n "$version" ] || fail "no version in debian/changelog"
[ "$release" = "$version" ] || fail "AppStream's newest release is '$release', the changelog's '$version'"

printf 'just text\n' >"$work/notes.txt"
mkdir "$work/folder"

# arguments (@ is the work folder) | status | stream | pattern (grep -E) of that stream
cases=(
    "--help|0|out|^Usage: dravo-game "
    "-h|0|out|--version"
    "--version --help|0|out|^Usage:"
    "--version|0|out|^dravo-game ${version//./\\.}\$"
    "--no-such-option|2|err|Usage: dravo-game"
    "-q|2|err|^dravo-game: .*q"
    "@/missing|1|err|^dravo-game: '$work/missing': no such data folder or archive\$"
    "@/notes.txt|1|err|^dravo-game: '$work/notes.txt': not a data folder"
    "--display=:0 @/missing|1|err|no such data folder"
    "-- --help|1|err|'--help': no such data folder"
)
for row in "${cases[@]}"; do
    IFS='|' read -r args status stream pattern <<<"$row"
    read -r -a argv <<<"${args//@/$work}"
    got=0
    env -u DISPLAY -u WAYLAND_DISPLAY timeout 20 "$game" "${argv[@]}" >"$work/out" 2>"$work/err" || got=$?
    other=err
    [ "$stream" = out ] || other=out
    [ "$got" = "$status" ] || { fail "[$args] exit status $got, expected $status"; }
    grep -Eq -- "$pattern" "$work/$stream" || { fail "[$args] standard $stream lacks /$pattern/: $(head -c 300 "$work/$stream")"; }
    [ ! -s "$work/$other" ] || { fail "[$args] standard $other is not empty: $(head -c 300 "$work/$other")"; }
    if [ "$status" = 1 ] && [ "$(wc -l <"$work/err")" != 1 ]; then
        fail "[$args] the error is not one line"
    fi
done
[ "$failures" = 0 ] && echo "command line: every case as expected"
