#!/usr/bin/env bash
# Review sheets of the built game data:
#   pictures-*.png  every picture of the archive, as stored, with its name
#   screen-*.png    each screen composed from the pictures and layouts as the game shows it
#   music.png       a spectrogram of the music
# Usage: contact-sheet.sh STAGE_DIR OUT_DIR [CONVERT]
set -euo pipefail
stage=$(cd "$1" && pwd)
out=$2
convert=${3:-convert}
montage_bin=$(dirname "$convert")/montage
[ -x "$montage_bin" ] || montage_bin=montage
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$out"
cd "$stage"
sheet() { # sheet NAME TILE_SIZE FILES...
  local name=$1 size=$2; shift 2
  "$montage_bin" -background '#9E9E9E' -fill black -font DejaVu-Sans -pointsize 11 -label '%d/%f\n%wx%h' \
    -geometry "${size}x${size}+6+6" -tile 10x "$@" "$out/$name"
}
sheet pictures-size-folders.png 110 DV3/*.png DV5/*.png DV7/*.png
sheet pictures-root.png 120 $(ls *.png) ../about.png
sheet pictures-help.png 200 HELP/*/*.png
python3 "$here/preview.py" "$stage" "$out" "$convert"
sox "$stage/music.ogg" -n spectrogram -x 1200 -y 300 -t "music.ogg" -o "$out/music.png"
ls "$out"
