#!/usr/bin/env bash
# Installs every Debian package that building, running and testing Dravo Game needs.
# Safe to run again: apt-get skips what is already there.
set -euo pipefail

packages=(
  # toolchain
  build-essential cmake pkg-config git clang libclang-rt-14-dev clang-format ccache
  # libraries
  libwxgtk3.2-dev libgl-dev libglu1-mesa-dev
  libopenal-dev libsndfile1-dev libvorbis-dev libpng-dev
  libavformat-dev libavcodec-dev libswscale-dev libavutil-dev
  libboost-dev libgtest-dev libgmock-dev
  # the game data build
  librsvg2-bin sox vorbis-tools ffmpeg fonts-dejavu-core zip unzip
  python3
  # tests on a virtual display
  xvfb xauth xdotool imagemagick x11-utils x11-xserver-utils mesa-utils libgl1-mesa-dri
  # a light window manager for the tests that need one
  openbox wmctrl
  wx3.2-headers
  # the tests under CPU load (scripts/test-under-load.sh)
  stress-ng
  # the Debian package and its check
  dpkg-dev debhelper lintian groff-base file desktop-file-utils appstream
)

if [ "$(id -u)" -eq 0 ]; then
  sudo=()
else
  sudo=(sudo)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ "${#missing[@]}" -eq 0 ]; then
  echo "install-deps: everything is installed"
  exit 0
fi

export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update
"${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
