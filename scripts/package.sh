#!/usr/bin/env bash
# Builds the Debian package with Debian's own tools (dpkg-buildpackage, debhelper) from a
# copy of the working tree, so the source folder stays clean and nothing is written beside
# it. Usage: package.sh [BUILD]
#   BUILD  a configured build folder of these sources: its game data is brought up to date
#          and reused instead of being made again (CI passes the folder it has tested).
#          Without it the package build makes everything, as a packager's build does.
# DEB_BUILD_OPTIONS is passed on (default: parallel=2 at most); the .deb is written to
# <BUILD or build>/deb/, and its path is printed on the last line of the output.
set -euo pipefail
cd "$(dirname "$0")/.."
src=$PWD
build=${1:-}
jobs=$(nproc)
[ "$jobs" -le 2 ] || jobs=2
export DEB_BUILD_OPTIONS=${DEB_BUILD_OPTIONS:-parallel=$jobs}

if [ -n "$build" ]; then
    [ -f "$build/CMakeCache.txt" ] || { echo "package.sh: $build is not a configured build folder" >&2; exit 1; }
    build=$(cd "$build" && pwd)
    cmake --build "$build" --target dravo_data -j"$jobs" >&2
    export DRAVO_PREBUILT_DATA=$build
    out=$build/deb
else
    unset DRAVO_PREBUILT_DATA
    out=$src/build/deb
fi

version=$(dpkg-parsechangelog -l debian/changelog -S Version)
upstream=${version%-*}
tree=$out/dravo-game-$upstream
rm -rf "$out"
mkdir -p "$tree"
# The files git knows of, as they are now (uncommitted changes included).
git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done |
    tar --null -T - -cf - | tar -xf - -C "$tree"

# Compiled through ccache like every other build here (with Debian's flags, which make
# objects of their own); hashed relative to the copy, so that the next copy in another
# folder finds them.
source scripts/ccache-env.sh
[ -z "${CCACHE_BASEDIR:-}" ] || export CCACHE_BASEDIR=$tree
start=$(date +%s)
(cd "$tree" && dpkg-buildpackage -us -uc -b) >&2
echo "package.sh: dpkg-buildpackage took $(($(date +%s) - start)) s" >&2
rm -rf "$tree"

arch=$(dpkg-architecture -qDEB_HOST_ARCH)
deb=$out/dravo-game_${version}_${arch}.deb
[ -f "$deb" ] || { echo "package.sh: $deb was not made" >&2; exit 1; }
echo "$deb"
