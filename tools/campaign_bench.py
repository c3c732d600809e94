#!/usr/bin/env python3
"""Plays the whole campaign with the bot, once per mode and seed, and reports the difficulty.

Each run is `quillfen --headless --autoplay MODE --seed N` from a fresh profile (the runs go side by
side, one process each). Prints one table row per stage (time left, rounds and hero power for every
seed), the wall time of every run, and exits 1 when any stage was lost.

    python3 tools/campaign_bench.py                      # build/bin/quillfen, seeds 1 2 3
    python3 tools/campaign_bench.py --seeds 4 5 --jobs 2
    python3 tools/campaign_bench.py --docs               # also rewrites docs/campaign.md's table
                                                         # and docs/campaign-difficulty.png

The plot needs python3-matplotlib (Debian); without it the table is still written.
"""
import argparse
import concurrent.futures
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


def parse_line(line):
    m = LINE.match(line.strip())
    if not m:
        return None
    mode, stage, result, rest = m.groups()
    r = {"mode": mode, "stage": int(stage), "won": result == "win"}
    for key, pattern in (("time", r"time left\s+([\d.]+)"), ("rounds", r"rounds\s+(\d+)"),
                         ("board", r"board\s+(\d+)%"), ("power", r"hero power\s+(\d+)")):
        f = re.search(pattern, rest)
        if f:
            r[key] = float(f.group(1)) if key == "time" else int(f.group(1))
    return r


def run(binary, mode, seed, assets, timeout):
    data = tempfile.mkdtemp(prefix="qf-campaign-")
    cmd = [binary, "--headless", "--autoplay", mode, "--seed", str(seed), "--data-dir", data]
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
    stages = [r for r in (parse_line(line) for line in out.splitlines()) if r]
    last = [line for line in out.splitlines() if line.startswith("autoplay:")]
    return {"mode": mode, "seed": seed, "exit": code, "wall": wall, "stages": stages,
            "last": last[-1] if last else "(no end line)"}


def table(runs, mode, seeds):
    """Markdown rows for one mode: a column group per seed."""
    by_seed = {r["seed"]: {(s["mode"], s["stage"]): s for s in r["stages"]} for r in runs if r["mode"] == mode}
    keys = []
    for r in runs:
        if r["mode"] == mode:
            for s in r["stages"]:
                if (s["mode"], s["stage"]) not in keys:
                    keys.append((s["mode"], s["stage"]))
    if mode == "puzzle":
        head = "| played as | stage | " + " | ".join(f"seed {n}: result, rounds, board, power" for n in seeds) + " |"
    else:
        head = "| played as | stage | " + " | ".join(f"seed {n}: result, time left, power" for n in seeds) + " |"
    rows = [head, "|" + "---|" * (2 + len(seeds))]
    for key in keys:
        cells = []
        for n in seeds:
            s = by_seed.get(n, {}).get(key)
            if not s:
                cells.append("—")
            elif s["mode"] == "puzzle":
                cells.append(f"{'win' if s['won'] else '**LOSE**'}, {s.get('rounds', 0)}, {s.get('board', 0)}%, {s.get('power', 0)}")
            else:
                cells.append(f"{'win' if s['won'] else '**LOSE**'}, {s.get('time', 0):.0f} s, {s.get('power', 0)}")
        rows.append(f"| {key[0]} | {key[1]} | " + " | ".join(cells) + " |")
    return rows


def plot(runs, path):
    try:
        import matplotlib
        matplotlib.use("Agg")
        import matplotlib.pyplot as plt
    except ImportError:
        print("campaign_bench: no matplotlib (python3-matplotlib); no plot written", file=sys.stderr)
        return False
    fig, axes = plt.subplots(3, 1, figsize=(9, 9), sharex=False)
    for r in runs:
        label = f"{r['mode']} seed {r['seed']}"
        island = [s for s in r["stages"] if s["mode"] == "island" and r["mode"] == "island"]
        puzzle = [s for s in r["stages"] if s["mode"] == "puzzle"]
        if island:
            axes[0].plot(range(len(island)), [s.get("time", 0) for s in island], marker=".", label=label)
        if puzzle:
            axes[1].plot(range(len(puzzle)), [s.get("rounds", 0) for s in puzzle], marker=".", label=label)
        everything = r["stages"]
        axes[2].plot(range(len(everything)), [s.get("power", 0) for s in everything], marker=".", label=label)
    axes[0].set_ylabel("island: boss time left (s)")
    axes[1].set_ylabel("puzzle: battle rounds")
    axes[2].set_ylabel("hero power at the start")
    axes[2].set_xlabel("stage, in the order played")
    for a in axes:
        a.grid(alpha=0.3)
        a.legend(fontsize=7)
    fig.tight_layout()
    fig.savefig(path, dpi=80)
    return True


def write_docs(runs, seeds, walls):
    doc = os.path.join(ROOT, "docs", "campaign.md")
    lines = [TABLE_BEGIN, ""]
    for mode in ("island", "puzzle"):
        if any(r["mode"] == mode for r in runs):
            lines += [f"### `--autoplay {mode}`", ""] + table(runs, mode, seeds) + [""]
    lines += ["Wall time per run (Release build, one core each): " + ", ".join(walls) + ".", "", TABLE_END]
    text = open(doc, encoding="utf-8").read() if os.path.exists(doc) else ""
    if TABLE_BEGIN in text and TABLE_END in text:
        text = text[:text.index(TABLE_BEGIN)] + "\n".join(lines) + text[text.index(TABLE_END) + len(TABLE_END):]
    else:
        text = text + "\n" + "\n".join(lines) + "\n"
    with open(doc, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)
    plot(runs, os.path.join(ROOT, "docs", "campaign-difficulty.png"))


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--binary", default=os.path.join(ROOT, "build", "bin", "quillfen"))
    ap.add_argument("--modes", nargs="+", default=["island", "puzzle"])
    ap.add_argument("--seeds", nargs="+", type=int, default=[1, 2, 3])
    ap.add_argument("--jobs", type=int, default=3)
    ap.add_argument("--assets", help="another asset folder (a tuning copy)")
    ap.add_argument("--timeout", type=float, default=1800)
    ap.add_argument("--docs", action="store_true", help="rewrite docs/campaign.md's table and the plot")
    args = ap.parse_args()
    if not os.path.exists(args.binary):
        sys.exit(f"campaign_bench: no {args.binary} (build it first: cmake --build build --target quillfen)")
    jobs = [(m, n) for m in args.modes for n in args.seeds]
    start = time.monotonic()
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        runs = list(pool.map(lambda j: run(args.binary, j[0], j[1], args.assets, args.timeout), jobs))
    total = time.monotonic() - start
    for mode in args.modes:
        print("\n".join(table(runs, mode, args.seeds)))
        print()
    walls = [f"{r['mode']} seed {r['seed']} {r['wall']:.1f} s" for r in runs]
    failed = [r for r in runs if r["exit"] != 0 or not r["stages"] or not all(s["won"] for s in r["stages"])]
    for r in runs:
        print(f"{r['mode']:6} seed {r['seed']}: exit {r['exit']}, {len(r['stages'])} stages, "
              f"{r['wall']:.1f} s wall, {r['last']}")
    print(f"all runs: {total:.1f} s wall with {args.jobs} at a time")
    if args.docs:
        write_docs(runs, args.seeds, walls)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
