#!/usr/bin/env python3
"""The guides' voice cues (guide_0 … guide_5) and the hero fanfare (Herolevelup), as WAV under
assets/Audio/SE/. A cue is a short, friendly two- or three-note call that sits under the speaker's
bubble without drowning the music. Run: python3 tools/make_guide_sounds.py (deterministic).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_sounds import ROOT, concat, mix, note, tone, write  # noqa: E402

# One little tune per speaker moment; all start on the same note so they read as one voice.
CUES = {
    "guide_0": ["G5", "C6"],
    "guide_1": ["G5", "E5", "C6"],
    "guide_2": ["G5", "B5", "D6"],
    "guide_3": ["G5", "C6", "E6"],
    "guide_4": ["G5", "E5", "G5"],
    "guide_5": ["G5", "D6", "G6"],
}


def cue(seq):
    parts = []
    for k, n in enumerate(seq):
        last = k == len(seq) - 1
        d = 0.28 if last else 0.1
        parts.append(mix(tone(note(n), d, 0.45, "triangle", attack=0.005, release=0.2 if last else 0.04),
                         tone(note(n) * 2, d, 0.1, "sine", attack=0.005, release=0.2 if last else 0.04)))
    return concat(*parts)


def fanfare():
    seq = ["C5", "E5", "G5", "C6", "E6"]
    parts = [tone(note(n), 0.08, 0.45, "square", release=0.03) for n in seq[:-1]]
    parts.append(mix(tone(note("E6"), 0.5, 0.35, "square", release=0.3),
                     tone(note("C6"), 0.5, 0.3, "triangle", release=0.3)))
    return concat(*parts)


def main():
    for name, seq in CUES.items():
        write(os.path.join(ROOT, "SE", name + ".wav"), cue(seq))
    write(os.path.join(ROOT, "SE", "Herolevelup.wav"), fanfare())


if __name__ == "__main__":
    main()
