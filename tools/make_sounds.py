#!/usr/bin/env python3
"""Generates the game's sounds as WAV (22.05 kHz, mono, 16-bit) under assets/Audio/.

Every clip is synthesised here, so the sounds are the project's own and rebuilding them is one
command: python3 tools/make_sounds.py. Output is deterministic (fixed noise seed).
"""
import math
import os
import random
import struct
import wave

RATE = 22050
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "Audio")


def note(name):
    """Frequency of a note like 'A4' or 'C#5'."""
    names = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = names[name[0]]
    rest = name[1:]
    if rest.startswith("#"):
        semis += 1
        rest = rest[1:]
    elif rest.startswith("b"):
        semis -= 1
        rest = rest[1:]
    octave = int(rest)
    return 440.0 * 2 ** ((semis + (octave - 4) * 12) / 12)


def envelope(i, n, attack=0.01, release=0.1):
    t = i / RATE
    total = n / RATE
    a = min(1.0, t / attack) if attack > 0 else 1.0
    r = min(1.0, (total - t) / release) if release > 0 else 1.0
    return max(0.0, min(a, r))


def tone(freq, seconds, volume=0.5, shape="sine", attack=0.01, release=0.1, decay=0.0):
    n = int(seconds * RATE)
    out = []
    for i in range(n):
        t = i / RATE
        phase = freq * t
        if shape == "square":
            v = 1.0 if (phase % 1.0) < 0.5 else -1.0
            v *= 0.5
        elif shape == "triangle":
            v = 4 * abs((phase % 1.0) - 0.5) - 1
        else:
            v = math.sin(2 * math.pi * phase)
        amp = volume * envelope(i, n, attack, release)
        if decay > 0:
            amp *= math.exp(-t * decay)
        out.append(v * amp)
    return out


def mix(*tracks):
    n = max(len(t) for t in tracks)
    out = [0.0] * n
    for t in tracks:
        for i, v in enumerate(t):
            out[i] += v
    return out


def concat(*parts):
    out = []
    for p in parts:
        out.extend(p)
    return out


def write(path, samples):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    peak = max(1e-9, max(abs(s) for s in samples))
    scale = min(1.0, 0.9 / peak)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, s * scale)) * 32767)) for s in samples))


def click():
    return mix(tone(1800, 0.04, 0.6, attack=0.001, release=0.03, decay=60),
               tone(900, 0.04, 0.3, attack=0.001, release=0.03, decay=60))


def hit():
    rng = random.Random(7)
    n = int(0.18 * RATE)
    noise = [rng.uniform(-1, 1) * math.exp(-i / RATE * 25) * 0.7 for i in range(n)]
    thump = tone(110, 0.18, 0.8, attack=0.002, release=0.05, decay=18)
    return mix(noise, thump)


def burst(seed, seconds, decay, low, volume=0.7):
    """A noise crack over a low thump: shots and blasts of island combat."""
    rng = random.Random(seed)
    n = int(seconds * RATE)
    noise = [rng.uniform(-1, 1) * math.exp(-i / RATE * decay) * volume for i in range(n)]
    return mix(noise, tone(low, seconds, 0.7, attack=0.002, release=0.05, decay=decay * 0.6))


def appear():
    return concat(tone(note("G5"), 0.06, 0.35, "triangle", release=0.03),
                  tone(note("C6"), 0.12, 0.35, "triangle", release=0.08))


def zap():
    return mix(tone(1400, 0.15, 0.3, "square", attack=0.001, release=0.05, decay=30),
               burst(11, 0.15, 40, 300, 0.4))


def win():
    seq = ["C5", "E5", "G5", "C6"]
    parts = [tone(note(n), 0.14, 0.5, "triangle", release=0.04) for n in seq[:-1]]
    parts.append(mix(tone(note("C6"), 0.6, 0.5, "triangle", release=0.3),
                     tone(note("G5"), 0.6, 0.3, "triangle", release=0.3),
                     tone(note("E5"), 0.6, 0.3, "triangle", release=0.3)))
    return concat(*parts)


def lose():
    seq = [("G4", 0.22), ("F#4", 0.22), ("F4", 0.22), ("E4", 0.7)]
    return concat(*[tone(note(n), d, 0.5, "square", release=0.08 if d < 0.5 else 0.4) for n, d in seq])


def snap():
    """A block settling onto the board: a short woody knock."""
    return mix(tone(520, 0.09, 0.6, "triangle", attack=0.001, release=0.05, decay=40),
               tone(260, 0.09, 0.4, "sine", attack=0.001, release=0.05, decay=30))


def complete():
    """The whole board covered: a rising chime."""
    seq = ["E5", "G5", "B5", "E6"]
    return concat(*[tone(note(n), 0.12 if k < 3 else 0.5, 0.45, "sine", release=0.05 if k < 3 else 0.35)
                    for k, n in enumerate(seq)])


def tick():
    """One step of a filling bar."""
    return tone(note("E6"), 0.05, 0.3, "triangle", attack=0.001, release=0.03, decay=30)


def go():
    """The puzzle stage starts: a short upward whoosh and a bright hit."""
    rng = random.Random(51)
    n = int(0.25 * RATE)
    whoosh = [rng.uniform(-1, 1) * (i / n) * 0.4 for i in range(n)]
    return concat(whoosh, mix(tone(note("C6"), 0.25, 0.45, "triangle", release=0.15),
                              tone(note("G5"), 0.25, 0.3, "triangle", release=0.15)))


def puzzle_sounds():
    write(os.path.join(ROOT, "SE", "SE_updown.wav"), snap())
    write(os.path.join(ROOT, "SE", "Complete.wav"), complete())
    write(os.path.join(ROOT, "SE", "SE_progressbar.wav"), tick())
    write(os.path.join(ROOT, "SE", "SE_go.wav"), go())
    chords_block = [["F", "A", "C"], ["D", "F", "A"], ["A#", "D", "F"], ["C", "E", "G"]] * 2
    melody_block = ["A4", "C5", None, "F5", "D5", None, "A4", None, "D5", "F5", "D5", "A#4", "G4", "C5", "E5", None] * 2
    write(os.path.join(ROOT, "BGM", "BGM_block.wav"), music(chords_block, melody_block, beat=0.26))


def music(chords, melody, beat=0.25, bass_octave=2):
    """A loop: one chord per bar of four beats, a bass note on every beat, an arpeggio of eighths."""
    bars = []
    for bar, chord in enumerate(chords):
        root = chord[0]
        bass = concat(*[tone(note(root + str(bass_octave)), beat, 0.35, "triangle", attack=0.005, release=0.05)
                        for _ in range(4)])
        arp_notes = [chord[k % len(chord)] + "4" for k in range(8)]
        arp = concat(*[tone(note(n), beat / 2, 0.12, "sine", attack=0.005, release=0.04) for n in arp_notes])
        line = concat(*[tone(note(n), beat, 0.22, "triangle", attack=0.01, release=0.06) if n else
                        [0.0] * int(beat * RATE) for n in melody[bar * 4:(bar + 1) * 4]])
        bars.append(mix(bass, arp, line))
    return concat(*bars)


def thud():
    """A block coming down onto the sea: a deep knock with a splash of noise."""
    return mix(tone(70, 0.35, 0.8, "sine", attack=0.002, release=0.2, decay=9),
               burst(21, 0.25, 18, 110, 0.35))


def crash():
    """The boss island breaking up: a long rumble under falling debris."""
    rng = random.Random(31)
    n = int(1.2 * RATE)
    debris = [rng.uniform(-1, 1) * (0.6 + 0.4 * math.sin(i / RATE * 40)) * math.exp(-i / RATE * 2.5) * 0.6
              for i in range(n)]
    return mix(debris, tone(45, 1.2, 0.8, "triangle", attack=0.01, release=0.6, decay=2.0),
               burst(33, 0.3, 14, 80, 0.7))


def alarm():
    """The boss is coming: two alternating square tones."""
    parts = []
    for _ in range(3):
        parts.append(tone(note("A5"), 0.16, 0.35, "square", attack=0.005, release=0.03))
        parts.append(tone(note("E5"), 0.16, 0.35, "square", attack=0.005, release=0.03))
    return concat(*parts)


def level_up():
    seq = ["C5", "E5", "G5", "C6", "E6"]
    return concat(*[tone(note(n), 0.08 if k < 4 else 0.4, 0.4, "triangle", release=0.03 if k < 4 else 0.3)
                    for k, n in enumerate(seq)])


def cure():
    """Health coming back: a soft shimmer rising an octave."""
    return concat(*[mix(tone(note(n), 0.1, 0.25, "sine", release=0.06), tone(note(n) * 2, 0.1, 0.08, "sine"))
                    for n in ["G5", "B5", "D6", "G6"]])


def island_extra_sounds():
    write(os.path.join(ROOT, "SE", "IslandDown.wav"), thud())
    write(os.path.join(ROOT, "SE", "BossIslandBreak.wav"), crash())
    write(os.path.join(ROOT, "SE", "Warning.wav"), alarm())
    write(os.path.join(ROOT, "SE", "boss1Attack.wav"), burst(41, 0.45, 8, 60, 0.8))
    write(os.path.join(ROOT, "SE", "BOSS_2attack.wav"), mix(zap(), burst(43, 0.35, 10, 75, 0.6)))
    write(os.path.join(ROOT, "SE", "ElectricSkill.wav"), concat(zap(), zap(), zap()))
    write(os.path.join(ROOT, "SE", "userLevelUp.wav"), level_up())
    write(os.path.join(ROOT, "SE", "HPcure.wav"), cure())
    chords_boss = [["A", "C", "E"], ["F", "A", "C"], ["D", "F", "A"], ["E", "G#", "B"]] * 2
    melody_boss = ["A4", "A4", "C5", "E5", "F5", None, "E5", "C5", "D5", "F5", "A5", "F5", "E5", "G#4", "B4", None] * 2
    write(os.path.join(ROOT, "BGM", "BGM_BOSS.wav"), music(chords_boss, melody_boss, beat=0.18))


def main():
    write(os.path.join(ROOT, "SE", "SE_UI_Button.wav"), click())
    write(os.path.join(ROOT, "SE", "BulletAttack.wav"), hit())
    write(os.path.join(ROOT, "SE", "StageSuccess.wav"), win())
    write(os.path.join(ROOT, "SE", "StageFail.wav"), lose())
    write(os.path.join(ROOT, "SE", "CreateSoldier.wav"), appear())
    write(os.path.join(ROOT, "SE", "GatliAttack.wav"), burst(3, 0.09, 45, 160))
    write(os.path.join(ROOT, "SE", "TankPlaneAttack.wav"), burst(5, 0.35, 12, 70, 0.8))
    write(os.path.join(ROOT, "SE", "BossFireAttack.wav"), burst(9, 0.4, 9, 90, 0.6))
    write(os.path.join(ROOT, "SE", "ElectricAttack.wav"), zap())
    chords_main = [["C", "E", "G"], ["A", "C", "E"], ["F", "A", "C"], ["G", "B", "D"]] * 2
    melody_main = ["E5", "G5", "E5", "D5", "C5", "E5", "A4", None, "F4", "A4", "C5", "A4", "G4", "B4", "D5", None] * 2
    write(os.path.join(ROOT, "BGM", "BGM_main.wav"), music(chords_main, melody_main, beat=0.3))
    chords_game = [["D", "F", "A"], ["A#", "D", "F"], ["C", "E", "G"], ["A", "C#", "E"]] * 2
    melody_game = ["D5", None, "F5", "E5", "D5", "A4", None, "A4", "G4", "C5", "E5", "C5", "C#5", "E5", "A4", None] * 2
    write(os.path.join(ROOT, "BGM", "BGM_game.wav"), music(chords_game, melody_game, beat=0.22))
    puzzle_sounds()
    island_extra_sounds()


if __name__ == "__main__":
    main()
