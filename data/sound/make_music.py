#!/usr/bin/env python3
"""A calm music loop of about a minute and a half, synthesised with sox and
encoded with oggenc: a slow pad, a soft bass and a plucked pentatonic line.

Usage: make_music.py OUT.ogg"""

import concurrent.futures
import os
import random
import shutil
import subprocess
import sys
import tempfile

BPM = 72
BEAT = 60.0 / BPM
BAR = 4 * BEAT
RATE = ["-r", "44100", "-b", "16", "-c", "1"]

# MIDI note numbers; a gentle progression that returns to its start, so the loop joins up
PROGRESSION = [
    [53, 57, 60, 64],   # Fmaj7
    [57, 60, 64, 67],   # Am7
    [50, 57, 60, 64],   # Dm9-ish
    [48, 55, 59, 64],   # Cmaj7
    [53, 57, 60, 64],   # Fmaj7
    [52, 55, 59, 62],   # Em7
    [50, 53, 57, 60],   # Dm7
    [55, 59, 62, 67],   # G
]
SCALE = [60, 62, 64, 67, 69, 72, 74, 76, 79]   # C major pentatonic


def hz(m):
    return 440.0 * 2 ** ((m - 69) / 12.0)


def sox(*args):
    subprocess.run(["sox", "-V1"] + list(args), check=True)


def render_bar(tmp, index, chord, rng):
    parts = []
    # pad: the chord as soft sine and triangle voices, slow attack and release
    pad = os.path.join(tmp, "pad%02d.wav" % index)
    tones = []
    for m in chord:
        tones += ["sine", "%.3f" % hz(m)]
    tones += ["triangle", "%.3f" % hz(chord[0] + 12)]
    sox("-n", *RATE, pad, "synth", "%.3f" % BAR, *tones, "remix", "-",
        "fade", "t", "1.2", "%.3f" % BAR, "1.4", "gain", "-n", "-19")
    parts.append(pad)
    # bass: the root, twice per bar
    for k, beat in enumerate((0, 2)):
        b = os.path.join(tmp, "bass%02d_%d.wav" % (index, k))
        sox("-n", *RATE, b, "synth", "%.3f" % (2 * BEAT), "sine", "%.3f" % hz(chord[0] - 12),
            "fade", "q", "0.02", "%.3f" % (2 * BEAT), "1.2", "gain", "-n", "-17",
            "pad", "%.3f" % (beat * BEAT), "%.3f" % ((2 - beat) * BEAT))
        parts.append(b)
    # melody: a few plucked notes on eighth-note steps, kept close to the chord
    if index >= 2:
        steps = sorted(rng.sample(range(8), rng.choice((3, 4, 5))))
        for k, step in enumerate(steps):
            near = [m for m in SCALE if any((m - c) % 12 == 0 for c in chord)] or SCALE
            m = rng.choice(near + SCALE[2:6])
            start = step * BEAT / 2
            length = min(1.6, BAR - start)
            n = os.path.join(tmp, "mel%02d_%d.wav" % (index, k))
            sox("-n", *RATE, n, "synth", "%.3f" % length, "pluck", "%.3f" % hz(m + 12),
                "fade", "q", "0.005", "%.3f" % length, "%.3f" % (length * 0.8),
                "gain", "-n", "-15", "pad", "%.3f" % start, "%.3f" % (BAR - start - length))
            parts.append(n)
    out = os.path.join(tmp, "bar%02d.wav" % index)
    if len(parts) == 1:
        shutil.copy(parts[0], out)
    else:
        sox("-m", *parts, out, "trim", "0", "%.3f" % BAR)
    return out


def main():
    target = sys.argv[1]
    rng = random.Random(7)
    tmp = tempfile.mkdtemp()
    try:
        chords = PROGRESSION * 3 + PROGRESSION[:4]   # 28 bars, about 93 seconds
        seeds = [random.Random(rng.random()) for _ in chords]
        with concurrent.futures.ThreadPoolExecutor(2) as pool:
            bars = list(pool.map(lambda a: render_bar(tmp, a[0], a[1], a[2]),
                                 [(i, c, seeds[i]) for i, c in enumerate(chords)]))
        song = os.path.join(tmp, "song.wav")
        sox(*bars, song, "gain", "-6", "reverb", "45", "50", "80", "fade", "t", "1.5", "%.3f" % (len(bars) * BAR), "3.5",
            "gain", "-n", "-4")
        subprocess.run(["oggenc", "-Q", "-q", "2", "--serial", "20240", "-t", "Still Water",
                        "-a", "Dravo Game", "-o", target, song], check=True)
    finally:
        shutil.rmtree(tmp)


if __name__ == "__main__":
    main()
