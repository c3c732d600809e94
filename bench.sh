#!/usr/bin/env bash
# Builds Release into build/ and runs every benchmark under bench/ (or the ones named).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
deps/install.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$(nproc)"
if [ $# -gt 0 ]; then benches=("$@"); else mapfile -t benches < <(ls build/bin/bench_* 2>/dev/null); fi
for b in "${benches[@]}"; do echo "== $b"; "$b" --benchmark_min_time=0.2; done
