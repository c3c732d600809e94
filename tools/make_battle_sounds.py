#!/usr/bin/env python3
"""The puzzle battle's music, a quick march, made with the same synthesiser as the other sounds
(tools/make_sounds.py, which also writes the board's tune).

Run from anywhere: python3 tools/make_battle_sounds.py (deterministic)."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_sounds import ROOT, music, write  # noqa: E402


def main():
    chords_fight = [["E", "G", "B"], ["C", "E", "G"], ["D", "F#", "A"], ["B", "D#", "F#"]] * 2
    melody_fight = ["E5", "E5", "G5", "B5", "C5", "E5", "G5", None, "D5", "F#5", "A5", "F#5", "B4", "D#5", "F#5", None] * 2
    write(os.path.join(ROOT, "BGM", "BGM_fight.wav"), music(chords_fight, melody_fight, beat=0.18))


if __name__ == "__main__":
    main()
