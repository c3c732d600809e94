#!/usr/bin/env python3
"""Plays the whole campaign with the bot's three players and measures the difficulty curve.

Every run is `quillfen --headless --autoplay MODE --player P --seed N` from a fresh profile, side by
side (at most four at once: the machine is shared). Besides the three players, `casual` plays again
with `--no-upgrades`, to show the wall that upgrades lift. The script prints, per mode, a row per
stage with each player's clock used (island), heroes' HP left, battle rounds (puzzle) and tries,
then the economy along the campaign and the targets of the curve with what was measured.

    python3 tools/campaign_bench.py                        # build-rel/bin/quillfen, seeds 1-5
    python3 tools/campaign_bench.py --players expert --seeds 1 2 --modes island
    python3 tools/campaign_bench.py --docs                 # also rewrites docs/campaign.md's
                                                           # tables and its two SVG plots
    python3 tools/campaign_bench.py --save runs.json       # keeps the raw runs; --load reuses them

Exit 1 when `expert` lost a try anywhere.
"""
import argparse
import concurrent.futures
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, ".."))
LINE = re.compile(r"^(island|puzzle)\s+stage\s+(\d+)\s+(win|LOSE)\s+(.*)$")
TABLE_BEGIN = "<!-- campaign table: written by tools/campaign_bench.py --docs -->"
TABLE_END = "<!-- end of campaign table -->"
CLOCK = 180.0  # the boss fight's clock, seconds
PLAYERS = ["expert", "average", "casual"]
WALL = "casual-no-upgrades"  # casual without upgrades, the run that should meet a wall
MAX_JOBS = 4


def chapter_of(stage):
    return 0 if stage < 100 else stage // 100


def boss_stage(stage):
    return stage == 3 or stage % 100 == 10


def first_stage(stage):
    return stage in (1, 2) or stage % 100 == 1


def ledger(rest):
    out = {}
    for key in ("gold", "diamonds", "fragments"):
        f = re.search(key + r" \+(\d+) -(\d+)", rest)
        if f:
            out[key] = (int(f.group(1)), int(f.group(2)))
    return out


def parse_line(line):
    m = LINE.match(line.strip())
    if not m:
        return None
    mode, stage, result, rest = m.groups()
    r = {"mode": mode, "stage": int(stage), "won": result == "win"}
    for key, pattern, kind in (("time", r"time left\s+([\d.]+)", float), ("rounds", r"rounds\s+(\d+)", int),
                               ("board", r"board\s+(\d+)%", int), ("power", r"hero power\s+(\d+)", int),
                               ("try", r"try\s+(\d+)", int), ("hp", r"hero hp\s+([\d.]+)", float)):
        f = re.search(pattern, rest)
        if f:
            r[key] = kind(f.group(1))
    r["ledger"] = ledger(rest)
    return r


def parse_end(line):
    """The run's last line: totals along the run and the heroes owned (id, star, level)."""
    heroes = [(int(a), int(b), int(c)) for a, b, c in re.findall(r"(\d+):star(\d+):lv(\d+)", line)]
    return {"ledger": ledger(line), "heroes": heroes}


def run(binary, mode, player, seed, assets, timeout):
    data = tempfile.mkdtemp(prefix="qf-campaign-")
    cmd = [binary, "--headless", "--autoplay", mode, "--seed", str(seed), "--data-dir", data]
    if player == WALL:
        cmd += ["--player", "casual", "--no-upgrades"]
    else:
        cmd += ["--player", player]
    if assets:
        cmd += ["--assets", assets]
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
    start = time.monotonic()
    try:
        p = subprocess.run(cmd, capture_output=True, text=True, env=env, timeout=timeout)
        code, out = p.returncode, p.stdout
    except subprocess.TimeoutExpired as e:
        code, out = -1, (e.stdout or b"").decode("utf-8", "replace") if isinstance(e.stdout, bytes) else (e.stdout or "")
    wall = time.monotonic() - start
    shutil.rmtree(data, ignore_errors=True)
    lines = out.splitlines()
    stages = [r for r in (parse_line(line) for line in lines) if r]
    last = [line for line in lines if line.startswith("autoplay:")]
    end = parse_end(last[-1]) if last else {"ledger": {}, "heroes": []}
    return {"mode": mode, "player": player, "seed": seed, "exit": code, "wall": wall, "stages": stages,
            "end": end, "last": last[-1] if last else "(no end line)"}


# ---------------------------------------------------------------------------------------------
# Figures per stage
# ---------------------------------------------------------------------------------------------
def mode_stages(run_):
    """The stages of the run's own mode, one entry per stage: the try that won it (or the last)."""
    out = {}
    for s in run_["stages"]:
        if s["mode"] != run_["mode"]:
            continue  # a puzzle run wins an island stage for its first hero
        out[s["stage"]] = s
    return out


def figure(s, key):
    if s is None:
        return None
    if key == "clock":
        return CLOCK - s["time"] if s["won"] and "time" in s else None
    if key == "tries":
        return s.get("try", 1) if s["won"] else None  # never won: no figure
    if key == "hp":
        return s.get("hp") if s["won"] else None
    return s.get(key) if s["won"] else None


def span(values, fmt):
    values = [v for v in values if v is not None]
    if not values:
        return "—"
    lo, hi = min(values), max(values)
    return fmt(lo) if fmt(lo) == fmt(hi) else fmt(lo) + "–" + fmt(hi)


def stage_order(runs, mode):
    keys = set()
    for r in runs:
        if r["mode"] == mode:
            keys.update(mode_stages(r))
    return sorted(keys)


def per_stage(runs, mode, player, key):
    """stage -> list of the figure over the seeds."""
    out = {}
    for r in runs:
        if r["mode"] == mode and r["player"] == player:
            for sid, s in mode_stages(r).items():
                out.setdefault(sid, []).append(figure(s, key))
    return out


def losses_in_a_row(r):
    """The stage where the run met its wall (lost every try), or None."""
    if r["exit"] == 0:
        return None
    stages = [s for s in r["stages"] if s["mode"] == r["mode"]]
    return stages[-1]["stage"] if stages and not stages[-1]["won"] else None


def table(runs, mode, players):
    fmt_int = lambda v: f"{v:.0f}"
    fmt_hp = lambda v: f"{v:.2f}"
    if mode == "island":
        cols = [("clock", "clock used s", fmt_int), ("hp", "hero HP", fmt_hp), ("tries", "tries", fmt_int)]
    else:
        cols = [("rounds", "rounds", fmt_int), ("hp", "hero HP", fmt_hp), ("tries", "tries", fmt_int)]
    head = "| stage | " + " | ".join(f"{p}: " + ", ".join(c[1] for c in cols) for p in players) + " |"
    rows = [head, "|---|" + "---|" * len(players)]
    data = {p: {k: per_stage(runs, mode, p, k) for k, _, _ in cols} for p in players}
    for sid in stage_order(runs, mode):
        cells = []
        for p in players:
            parts = [span(data[p][k].get(sid, []), f) for k, _, f in cols]
            cells.append(" / ".join(parts))
        rows.append(f"| {sid}{' (boss)' if boss_stage(sid) else ''} | " + " | ".join(cells) + " |")
    return rows


def economy_rows(runs, mode, players):
    """At each chapter's end (the run's last line for the last one): earned and spent, mean over seeds."""
    rows = ["| player | after chapter | gold earned / spent | diamonds earned / spent | fragments earned / spent / unused |",
            "|---|---|---|---|---|"]
    for p in players:
        rs = [r for r in runs if r["mode"] == mode and r["player"] == p]
        if not rs:
            continue
        for ch in range(4):
            vals = []
            for r in rs:
                # The ledger on a stage line is counted before that stage's rewards: the first
                # line of the next chapter (or the end line) holds the chapter's full figures.
                nxt = [s for s in r["stages"] if chapter_of(s["stage"]) > ch]
                led = nxt[0]["ledger"] if nxt else (r["end"]["ledger"] if r["exit"] == 0 else None)
                if led:
                    vals.append(led)
            if not vals:
                continue
            mean = lambda k, i: sum(v.get(k, (0, 0))[i] for v in vals) / len(vals)
            rows.append(f"| {p} | {ch} | {mean('gold', 0):.0f} / {mean('gold', 1):.0f} | "
                        f"{mean('diamonds', 0):.0f} / {mean('diamonds', 1):.0f} | "
                        f"{mean('fragments', 0):.0f} / {mean('fragments', 1):.0f} / "
                        f"{mean('fragments', 0) - mean('fragments', 1):.0f} |")
    return rows


# ---------------------------------------------------------------------------------------------
# The targets of the curve
# ---------------------------------------------------------------------------------------------
def rising(values, slack):
    """How many steps fall by more than `slack` (a curve may wobble a little)."""
    return sum(1 for a, b in zip(values, values[1:]) if a is not None and b is not None and b < a - slack)


def mean(values):
    values = [v for v in values if v is not None]
    return sum(values) / len(values) if values else None


def targets(runs):
    """(what, measured, held) per target of the curve; `measured` says by how much it misses."""
    out = []
    have = lambda p, m: any(r["player"] == p and r["mode"] == m for r in runs)
    for mode in ("island", "puzzle"):
        if not have("expert", mode):
            continue
        rs = [r for r in runs if r["player"] == "expert" and r["mode"] == mode]
        bad = [f"seed {r['seed']} stage {s['stage']} try {s.get('try', 1)}" for r in rs for s in r["stages"]
               if s["mode"] == mode and (not s["won"] or s.get("try", 1) > 1)]
        out.append((f"{mode}: expert wins every stage at the first try",
                    "every stage" if not bad else f"{len(bad)} tries lost: " + ", ".join(bad[:6]), not bad))
    if have("expert", "island"):
        clock = per_stage(runs, "island", "expert", "clock")
        misses = []
        for sid in (3, 110, 210, 310):
            v = [x for x in clock.get(sid, []) if x is not None]
            if not v:
                misses.append(f"{sid}: not played")
            elif min(v) < 60 or max(v) > 120:
                misses.append(f"{sid}: {min(v):.0f}–{max(v):.0f} s")
        out.append(("island: expert uses 60–120 s of the clock on the chapter bosses (3, 110, 210, 310)",
                    "all within" if not misses else "; ".join(misses), not misses))
        falls, resets = 0, []
        for ch in range(4):
            sids = sorted(s for s in clock if chapter_of(s) == ch and not boss_stage(s))
            falls += rising([mean(clock[s]) for s in sids], 3.0)
        for ch in (1, 2, 3):
            prev = sorted(s for s in clock if chapter_of(s) == ch - 1 and not boss_stage(s))
            first = ch * 100 + 1
            if prev and first in clock and mean(clock[first]) is not None and mean(clock[prev[-1]]) is not None:
                if mean(clock[first]) >= mean(clock[prev[-1]]):
                    resets.append(f"{first}: {mean(clock[first]):.0f} s after {mean(clock[prev[-1]]):.0f} s")
        out.append(("island: clock used rises along each chapter, falls back at the next chapter's first stage",
                    f"{falls} falls of more than 3 s inside chapters" + ("; no fall back at " + ", ".join(resets) if resets else ""),
                    falls == 0 and not resets))
    if have("expert", "puzzle"):
        hp = per_stage(runs, "puzzle", "expert", "hp")
        rounds = per_stage(runs, "puzzle", "expert", "rounds")
        firsts = [s for s in hp if s % 100 == 1 and s > 100]
        low = [f"{s}: {min(x for x in hp[s] if x is not None):.2f}" for s in firsts
               if any(x is not None for x in hp[s]) and min(x for x in hp[s] if x is not None) < 0.9]
        out.append(("puzzle: heroes keep 0.9 or more of their HP at a chapter's first stage (101, 201, 301)",
                    "all" if not low else "; ".join(low), not low))
        bosses = [s for s in hp if boss_stage(s)]
        off = []
        for s in bosses:
            v = [x for x in hp[s] if x is not None]
            if v and (min(v) < 0.2 or max(v) > 0.5):
                off.append(f"{s}: {min(v):.2f}–{max(v):.2f}")
        out.append(("puzzle: heroes keep 0.2–0.5 of their HP at a chapter's boss stage",
                    "all" if not off else "; ".join(off), not off))
        allr = [x for v in rounds.values() for x in v if x is not None]
        outside = sorted({s for s, v in rounds.items() for x in v if x is not None and not 4 <= x <= 8})
        falls = sum(rising([mean(rounds[s]) for s in sorted(rounds) if chapter_of(s) == ch], 0.5) for ch in range(4))
        out.append(("puzzle: battles take 4–8 rounds, rising along each chapter",
                    (f"{min(allr)}–{max(allr)} rounds" if allr else "no battles") +
                    (f", outside at {', '.join(map(str, outside[:8]))}" if outside else "") +
                    f"; {falls} falls of more than half a round inside chapters",
                    bool(allr) and not outside and falls == 0))
    for mode in ("island", "puzzle"):
        if have("average", mode):
            rs = [r for r in runs if r["player"] == "average" and r["mode"] == mode]
            worst = max((s.get("try", 1) for r in rs for s in r["stages"] if s["mode"] == mode), default=0)
            lost = [r["seed"] for r in rs if r["exit"] != 0]
            seconds = {}
            for r in rs:
                for s in r["stages"]:
                    if s["mode"] == mode and s.get("try", 1) == 2:
                        seconds.setdefault(chapter_of(s["stage"]), set()).add(s["stage"])
            thin = {ch: len(seconds.get(ch, ())) for ch in (1, 2, 3)}
            ok = not lost and worst <= 3 and all(n >= 2 for n in thin.values())
            out.append((f"{mode}: average wins every stage within 3 tries, a second try at 2+ stages of chapters 1–3",
                        f"most tries {worst}" + (f", lost for good with seeds {lost}" if lost else "") +
                        "; stages with a second try per chapter: " + ", ".join(f"{ch}: {n}" for ch, n in thin.items()), ok))
        if have("casual", mode):
            rs = [r for r in runs if r["player"] == "casual" and r["mode"] == mode]
            pro = max((s.get("try", 1) for r in rs for s in r["stages"] if s["mode"] == mode and chapter_of(s["stage"]) == 0),
                      default=0)
            worst = max((s.get("try", 1) for r in rs for s in r["stages"] if s["mode"] == mode), default=0)
            lost = [f"seed {r['seed']} at {losses_in_a_row(r)}" for r in rs if r["exit"] != 0]
            out.append((f"{mode}: casual wins the prologue at the first try and every stage within 5 tries",
                        f"prologue most tries {pro}, campaign most tries {worst}" + (f"; walls: {', '.join(lost)}" if lost else ""),
                        pro == 1 and not lost))
        if have(WALL, mode):
            rs = [r for r in runs if r["player"] == WALL and r["mode"] == mode]
            walls = [losses_in_a_row(r) for r in rs]
            late = [f"seed {r['seed']}: " + (f"wall at {w}" if w else "no wall") for r, w in zip(rs, walls)
                    if w is None or chapter_of(w) > 2]
            out.append((f"{mode}: casual without upgrades meets a wall by the end of chapter 2",
                        "walls at " + ", ".join(str(w) for w in walls) if not late else "; ".join(late), not late))
    if have("expert", "island") or have("expert", "puzzle"):
        rs = [r for r in runs if r["player"] == "expert" and r["exit"] == 0]
        unused = [r["end"]["ledger"].get("fragments", (0, 0)) for r in rs]
        unused = [a - b for a, b in unused]
        stars = [r["end"]["heroes"][0][1] if r["end"]["heroes"] else 0 for r in rs]
        spent = [r["end"]["ledger"].get("diamonds", (0, 0))[1] for r in rs]
        out.append(("economy: expert's first hero has three stars at the campaign's end",
                    "stars " + ", ".join(map(str, stars)), bool(stars) and min(stars) >= 3))
        out.append(("economy: no more than 20 fragments unused at the end (expert)",
                    "unused " + ", ".join(map(str, unused)), bool(unused) and max(unused) <= 20))
        out.append(("economy: expert spends diamonds", "spent " + ", ".join(map(str, spent)), bool(spent) and min(spent) > 0))
    return out


# ---------------------------------------------------------------------------------------------
# Plots: plain SVG, so the tool needs nothing beyond Python
# ---------------------------------------------------------------------------------------------
COLOURS = {"expert": "#1f77b4", "average": "#ff7f0e", "casual": "#2ca02c", WALL: "#d62728"}


class Svg:
    def __init__(self, width, height):
        self.w, self.h, self.parts = width, height, []

    def add(self, s):
        self.parts.append(s)

    def text(self, x, y, s, size=11, anchor="start", colour="#333"):
        s = s.replace("&", "&amp;").replace("<", "&lt;")
        self.add(f'<text x="{x:.1f}" y="{y:.1f}" font-size="{size}" text-anchor="{anchor}" fill="{colour}" '
                 f'font-family="sans-serif">{s}</text>')

    def done(self):
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w}" height="{self.h}" '
                f'viewBox="0 0 {self.w} {self.h}">\n<rect width="100%" height="100%" fill="white"/>\n' +
                "\n".join(self.parts) + "\n</svg>\n")


def panel(svg, top, height, title, stages, series, lo, hi, band=None, ticks=None):
    """One chart: `series` is [(label, colour, {stage: [values over seeds]}, dashed)]."""
    left, right = 60, svg.w - 20
    plot_top, plot_bottom = top + 22, top + height - 26
    xs = {s: left + (right - left) * (k + 0.5) / max(1, len(stages)) for k, s in enumerate(stages)}
    y = lambda v: plot_bottom - (plot_bottom - plot_top) * (min(max(v, lo), hi) - lo) / (hi - lo)
    svg.text(left, top + 14, title, 13, colour="#000")
    if band:  # the target range
        svg.add(f'<rect x="{left}" y="{y(band[1]):.1f}" width="{right - left}" height="{y(band[0]) - y(band[1]):.1f}" '
                f'fill="#e8f4e8"/>')
    for t in ticks or []:
        svg.add(f'<line x1="{left}" x2="{right}" y1="{y(t):.1f}" y2="{y(t):.1f}" stroke="#ddd"/>')
        svg.text(left - 6, y(t) + 4, f"{t:g}", 10, "end")
    prev_ch = None
    for s in stages:
        ch = chapter_of(s)
        if ch != prev_ch:
            x0 = xs[s] - (right - left) / max(1, len(stages)) / 2
            svg.add(f'<line x1="{x0:.1f}" x2="{x0:.1f}" y1="{plot_top}" y2="{plot_bottom}" stroke="#bbb" stroke-dasharray="3,3"/>')
            svg.text(x0 + 3, plot_bottom + 14, "prologue" if ch == 0 else f"chapter {ch}", 10)
            prev_ch = ch
    svg.add(f'<rect x="{left}" y="{plot_top}" width="{right - left}" height="{plot_bottom - plot_top}" fill="none" stroke="#888"/>')
    for k, (label, colour, data, dashed) in enumerate(series):
        pts, whiskers = [], []
        for s in stages:
            v = [x for x in data.get(s, []) if x is not None]
            if not v:
                if pts:
                    whiskers.append(pts)
                    pts = []
                continue
            m = sum(v) / len(v)
            pts.append((xs[s], y(m)))
            if max(v) > min(v):
                svg.add(f'<line x1="{xs[s]:.1f}" x2="{xs[s]:.1f}" y1="{y(min(v)):.1f}" y2="{y(max(v)):.1f}" '
                        f'stroke="{colour}" stroke-opacity="0.45" stroke-width="3"/>')
        if pts:
            whiskers.append(pts)
        for line in whiskers:
            path = " ".join(f"{a:.1f},{b:.1f}" for a, b in line)
            dash = ' stroke-dasharray="5,3"' if dashed else ""
            svg.add(f'<polyline points="{path}" fill="none" stroke="{colour}" stroke-width="1.6"{dash}/>')
            for a, b in line:
                svg.add(f'<circle cx="{a:.1f}" cy="{b:.1f}" r="2" fill="{colour}"/>')
    # The legend: one entry a player, right-aligned (the unlabelled dashed twins share it).
    labelled = [(label, colour) for label, colour, _, _ in series if label]
    for k, (label, colour) in enumerate(labelled):
        svg.text(right - 8 - 110 * (len(labelled) - 1 - k), top + 14, label, 11, "end", colour)


def plot_difficulty(runs, players, path):
    svg = Svg(900, 4 * 210 + 10)
    island = stage_order(runs, "island")
    puzzle = stage_order(runs, "puzzle")
    sets = [
        ("island: boss clock used (s), mean over seeds, bar = lowest–highest seed", island, "island", "clock",
         0, 180, (60, 120), [0, 30, 60, 90, 120, 150, 180]),
        ("puzzle: heroes' HP left after the battle (of what they began with)", puzzle, "puzzle", "hp",
         0, 1, None, [0, 0.2, 0.5, 0.9, 1]),
        ("puzzle: battle rounds", puzzle, "puzzle", "rounds", 0, 10, (4, 8), [0, 2, 4, 6, 8, 10]),
        ("tries to win the stage (island solid, puzzle dashed)", island or puzzle, None, "tries", 0, 5, None, [1, 2, 3, 4, 5]),
    ]
    for k, (title, stages, mode, key, lo, hi, band, ticks) in enumerate(sets):
        series = []
        for p in players:
            for m in ([mode] if mode else ["island", "puzzle"]):
                data = per_stage(runs, m, p, key)
                if data:
                    series.append((p if mode or m == "island" else "", COLOURS[p], data, m == "puzzle" and not mode))
        if mode is None:  # both modes share the x axis by stage id
            stages = sorted(set(island) | set(puzzle))
        panel(svg, 5 + k * 210, 210, title, stages, series, lo, hi, band, ticks)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(svg.done())


def plot_economy(runs, players, path):
    svg = Svg(900, 3 * 210 + 10)
    for k, key in enumerate(("gold", "diamonds", "fragments")):
        series, stages, top = [], set(), 1
        for p in players:
            for m, dashed in (("island", False), ("puzzle", True)):
                earned, spent = {}, {}
                for r in runs:
                    if r["player"] != p or r["mode"] != m:
                        continue
                    for s in r["stages"]:
                        e, sp = s["ledger"].get(key, (0, 0))
                        earned.setdefault(s["stage"], []).append(e)
                        spent.setdefault(s["stage"], []).append(sp)
                        top = max(top, e)
                        stages.add(s["stage"])
                if earned and p == "expert":
                    series.append((f"{p} {m} earned", COLOURS[p], earned, dashed))
                    series.append((f"{p} {m} spent", "#9467bd", spent, dashed))
        step = 10 ** max(0, len(str(int(top))) - 1)
        hi = (int(top / step) + 1) * step
        panel(svg, 5 + k * 210, 210, f"{key}: earned and spent along the campaign (expert; island solid, puzzle dashed)",
              sorted(stages), series, 0, hi, None, [hi * t / 4 for t in range(5)])
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(svg.done())


def write_docs(runs, players, seeds, walls, verdicts):
    doc = os.path.join(ROOT, "docs", "campaign.md")
    lines = [TABLE_BEGIN, "", f"Seeds {', '.join(map(str, seeds))}; each cell is the lowest–highest over the seeds "
             "(one figure when all agree), for the try that won the stage.", "", "### Targets", "",
             "| target | measured | holds |", "|---|---|---|"]
    lines += [f"| {w} | {m} | {'yes' if ok else '**no**'} |" for w, m, ok in verdicts]
    lines += ["", "![difficulty along the campaign](campaign-difficulty.svg)", ""]
    for mode in ("island", "puzzle"):
        if any(r["mode"] == mode for r in runs):
            lines += [f"### `--autoplay {mode}`", ""] + table(runs, mode, players) + [""]
    lines += ["### The economy", "", "![the economy along the campaign](campaign-economy.svg)", ""]
    for mode in ("island", "puzzle"):
        if any(r["mode"] == mode for r in runs):
            lines += [f"`--autoplay {mode}`:", ""] + economy_rows(runs, mode, players) + [""]
    lines += ["Wall time per run (Release build, four at a time): " + ", ".join(walls) + ".", "", TABLE_END]
    text = open(doc, encoding="utf-8").read() if os.path.exists(doc) else ""
    if TABLE_BEGIN in text and TABLE_END in text:
        text = text[:text.index(TABLE_BEGIN)] + "\n".join(lines) + text[text.index(TABLE_END) + len(TABLE_END):]
    else:
        text = text + "\n" + "\n".join(lines) + "\n"
    with open(doc, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)
    plot_difficulty(runs, [p for p in players], os.path.join(ROOT, "docs", "campaign-difficulty.svg"))
    plot_economy(runs, players, os.path.join(ROOT, "docs", "campaign-economy.svg"))


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    default_binary = next((p for p in (os.path.join(ROOT, d, "bin", "quillfen") for d in ("build-rel", "build"))
                           if os.path.exists(p)), os.path.join(ROOT, "build-rel", "bin", "quillfen"))
    ap.add_argument("--binary", default=default_binary)
    ap.add_argument("--modes", nargs="+", default=["island", "puzzle"])
    ap.add_argument("--players", nargs="+", default=PLAYERS + [WALL], choices=PLAYERS + [WALL])
    ap.add_argument("--seeds", nargs="+", type=int, default=[1, 2, 3, 4, 5])
    ap.add_argument("--jobs", type=int, default=MAX_JOBS, help=f"runs at once (at most {MAX_JOBS})")
    ap.add_argument("--assets", help="another asset folder (a tuning copy)")
    ap.add_argument("--timeout", type=float, default=3600)
    ap.add_argument("--docs", action="store_true", help="rewrite docs/campaign.md's tables and the plots")
    ap.add_argument("--save", help="write the raw runs to this JSON file")
    ap.add_argument("--load", help="read the runs from a file --save wrote instead of playing")
    args = ap.parse_args()
    if args.load:
        with open(args.load, encoding="utf-8") as f:
            runs = json.load(f)
        total = 0.0
    else:
        if not os.path.exists(args.binary):
            sys.exit(f"campaign_bench: no {args.binary} (build it first: cmake --build build-rel --target quillfen)")
        jobs = [(m, p, n) for p in args.players for m in args.modes for n in args.seeds]
        start = time.monotonic()
        with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, min(args.jobs, MAX_JOBS))) as pool:
            runs = list(pool.map(lambda j: run(args.binary, j[0], j[1], j[2], args.assets, args.timeout), jobs))
        total = time.monotonic() - start
        if args.save:
            with open(args.save, "w", encoding="utf-8") as f:
                json.dump(runs, f)
    players = [p for p in PLAYERS + [WALL] if any(r["player"] == p for r in runs)]
    seeds = sorted({r["seed"] for r in runs})
    for mode in ("island", "puzzle"):
        if any(r["mode"] == mode for r in runs):
            print(f"--autoplay {mode}")
            print("\n".join(table(runs, mode, players)))
            print("\n".join(economy_rows(runs, mode, players)))
            print()
    for r in runs:
        print(f"{r['mode']:6} {r['player']:18} seed {r['seed']}: exit {r['exit']}, {len(r['stages'])} lines, "
              f"{r['wall']:.1f} s wall, {r['last']}")
    verdicts = targets(runs)
    for what, measured, ok in verdicts:
        print(f"[{'ok' if ok else 'NO'}] {what}: {measured}")
    if total:
        print(f"all runs: {total:.1f} s wall with {min(args.jobs, MAX_JOBS)} at a time")
    if args.docs:
        walls = [f"{r['mode']} {r['player']} seed {r['seed']} {r['wall']:.0f} s" for r in runs]
        write_docs(runs, players, seeds, walls, verdicts)
    expert_lost = [r for r in runs if r["player"] == "expert" and
                   (r["exit"] != 0 or any(not s["won"] for s in r["stages"]))]
    return 1 if expert_lost else 0


if __name__ == "__main__":
    sys.exit(main())
