#!/usr/bin/env bash
# Synthesises the sound effects of the game with sox: short, soft, 16-bit mono PCM.
# Usage: make_sounds.sh OUT_DIR
set -euo pipefail
out=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$out"
fmt=(-r 44100 -b 16 -c 1)

note() { # note FILE SECONDS TONE [extra effects...]
  local f=$1 d=$2 t=$3; shift 3
  sox -n "${fmt[@]}" "$f" synth "$d" $t fade q 0.004 "$d" "$(awk -v d="$d" 'BEGIN { print d * 0.9 }')" "$@"
}

finish() { # finish IN OUT PEAK_DB: normalise to a quiet peak, end in silence
  sox "$1" "${fmt[@]}" "$2" gain -n "$3" fade q 0.002 -0 0.01
}

# 4-3: a move was made - a soft wooden slide
sox -n "${fmt[@]}" "$tmp/swish.wav" synth 0.14 pinknoise band 900 600 fade q 0.01 0.14 0.12 gain -14
note "$tmp/knock.wav" 0.18 "pluck 196" lowpass 1500
sox -m "$tmp/swish.wav" "$tmp/knock.wav" "$tmp/move.wav"
finish "$tmp/move.wav" "$out/4-3.wav" -9

# 4-2: a tile is grabbed - a tiny tick
note "$tmp/grab.wav" 0.06 "sine 740" lowpass 3000
finish "$tmp/grab.wav" "$out/4-2.wav" -14

# 6-2 and 6-1: menu click and hover
note "$tmp/mc.wav" 0.10 "pluck 659" gain -6 pad 0 0.12 reverb 20 50 30
finish "$tmp/mc.wav" "$out/6-2.wav" -11
note "$tmp/mh.wav" 0.045 "sine 1319" lowpass 4000
finish "$tmp/mh.wav" "$out/6-1.wav" -20

# 5-3 and 5-2: button click and hover
note "$tmp/bc.wav" 0.14 "pluck 523" gain -6 pad 0 0.12 reverb 20 50 30
finish "$tmp/bc.wav" "$out/5-3.wav" -10
note "$tmp/bh.wav" 0.04 "sine 1047" lowpass 4000
finish "$tmp/bh.wav" "$out/5-2.wav" -20

# 4-5: the game is won - a rising arpeggio with a gentle tail
i=0
parts=()
for f in 523.25 659.25 783.99 1046.5; do
  note "$tmp/w$i.wav" 0.9 "pluck $f" pad "$(awk -v i="$i" 'BEGIN { print i * 0.11 }')" 0
  parts+=("$tmp/w$i.wav"); i=$((i+1))
done
sox -m "${parts[@]}" "$tmp/win0.wav" gain -8 pad 0 0.5 reverb 40 50 70
finish "$tmp/win0.wav" "$out/4-5.wav" -7

# 4-4: a path is complete - two bell notes
sox -n "${fmt[@]}" "$tmp/p0.wav" synth 0.7 sine 783.99 sine 1567.98 remix - fade q 0.005 0.7 0.65
sox -n "${fmt[@]}" "$tmp/p1.wav" synth 0.7 sine 1046.5 sine 2093 remix - fade q 0.005 0.7 0.65 pad 0.12 0
sox -m "$tmp/p0.wav" "$tmp/p1.wav" "$tmp/path.wav" gain -6 pad 0 0.2 reverb 30 50 50
finish "$tmp/path.wav" "$out/4-4.wav" -10

# 7-1, 7-2, 7-3: a hint starts, is done, is dropped
sox -n "${fmt[@]}" "$tmp/h1.wav" synth 0.25 sine 520-880 fade q 0.02 0.25 0.12 gain -6 pad 0 0.12 reverb 20 50 30
finish "$tmp/h1.wav" "$out/7-1.wav" -13
sox -n "${fmt[@]}" "$tmp/h2.wav" synth 0.45 sine 659.25 sine 830.61 remix - fade q 0.005 0.45 0.4 gain -6 pad 0 0.15 reverb 25 50 40
finish "$tmp/h2.wav" "$out/7-2.wav" -12
sox -n "${fmt[@]}" "$tmp/h3.wav" synth 0.28 sine 600-380 fade q 0.02 0.28 0.14
finish "$tmp/h3.wav" "$out/7-3.wav" -15

# 2-0: a key on the opening screen
sox -n "${fmt[@]}" "$tmp/key.wav" synth 0.03 whitenoise gain -6 highpass 2500 fade q 0.001 0.03 0.025
finish "$tmp/key.wav" "$out/2-0.wav" -18
