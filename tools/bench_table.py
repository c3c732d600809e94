#!/usr/bin/env python3
"""Writes the benchmark table (Markdown) from the JSON files ./bench.sh leaves in a folder.

Each row is a benchmark's median over its repetitions, beside the median of the floor
(BM_Floor, bench/Floor.h) measured by the same executable in the same run, and their ratio.
A benchmark that reported an error is listed with it, so a bench that measured nothing shows.
"""
import json
import os
import platform
import sys

UNITS = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}


def fmt(seconds):
    for unit, scale in (("s", 1.0), ("ms", 1e-3), ("µs", 1e-6)):
        if seconds >= scale:
            return f"{seconds / scale:.3g} {unit}"
    return f"{seconds / 1e-9:.3g} ns"


def main(folder):
    rows = []
    context = {}
    for name in sorted(os.listdir(folder)):
        if not name.endswith(".json"):
            continue
        with open(os.path.join(folder, name), encoding="utf-8") as f:
            try:
                data = json.load(f)
            except json.JSONDecodeError as e:
                rows.append((name[:-5], "", None, None, f"unreadable results: {e}"))
                continue
        context = data.get("context", context)
        medians, errors = {}, {}
        for b in data.get("benchmarks", []):
            base = b.get("run_name", b["name"])
            if b.get("error_occurred"):
                errors[base] = b.get("error_message", "error")
                continue
            if b.get("aggregate_name") not in (None, "median"):
                continue
            medians[base] = (b["cpu_time"] * UNITS[b.get("time_unit", "ns")], b.get("label", ""))
        floor = next((t for n, (t, _) in medians.items() if n.startswith("BM_Floor")), None)
        exe = name[:-5]
        for n in sorted(set(medians) | set(errors)):
            if n.startswith("BM_Floor"):
                continue
            if n in errors:
                rows.append((exe, n, None, floor, "FAILED: " + errors[n]))
            else:
                t, label = medians[n]
                rows.append((exe, n, t, floor, label))
    print("# Benchmarks")
    print()
    print("Written by `./bench.sh` (Release, medians of 5 runs, CPU time of the benchmark's thread).")
    print("The floor is a fixed piece of work")
    print("(blending one 540 × 960 frame, bench/Floor.h) timed by the same executable in the same run;")
    print("on a shared, loaded machine compare the × floor column, not the times. The web build's")
    print("frame times in a browser follow the table (tests/web/bench.sh).")
    print()
    cpus = context.get("num_cpus", "?")
    print(f"Machine: {platform.machine()}, {cpus} CPUs, load average "
          f"{', '.join(f'{x:.1f}' for x in context.get('load_avg', [])) or '?'} at the run.")
    print()
    print("| executable | benchmark | median | floor | × floor | note |")
    print("| --- | --- | --- | --- | --- | --- |")
    for exe, n, t, floor, note in rows:
        ratio = f"{t / floor:.3g}" if t is not None and floor else ""
        print(f"| {exe} | {n} | {fmt(t) if t is not None else ''} | {fmt(floor) if floor else ''} | {ratio} | {note} |")


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "build/bench-results")
