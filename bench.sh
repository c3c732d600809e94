#!/usr/bin/env bash
# Builds Release into build/ and runs every benchmark under bench/ (or the ones named), five
# times each; the medians, each beside the floor measured in the same executable and run
# (bench/Floor.h), go to docs/benchmarks.md (QF_BENCH_TABLE=path elsewhere, empty: none).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
deps/install.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"${QF_JOBS:-$(nproc)}"
if [ $# -gt 0 ]; then benches=("$@"); else mapfile -t benches < <(ls build/bin/bench_* 2>/dev/null); fi
out=build/bench-results
rm -rf "$out"
mkdir -p "$out"
status=0
for b in "${benches[@]}"; do
  echo "== $b"
  # A benchmark that finds it measured nothing reports an error; the run then fails.
  "$b" --benchmark_min_time=0.2 --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    --benchmark_out="$out/$(basename "$b").json" --benchmark_out_format=json || status=1
done
table="${QF_BENCH_TABLE-docs/benchmarks.md}"
if [ -n "$table" ]; then
  python3 tools/bench_table.py "$out" > "$table.tmp"
  # The browser's figures (tests/web/bench.sh) stay as they were measured.
  [ -f "$table" ] && sed -n '/^## In the browser/,$p' "$table" >> "$table.tmp"
  mv "$table.tmp" "$table"
  echo "table: $table"
fi
exit $status
