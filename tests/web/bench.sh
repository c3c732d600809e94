#!/usr/bin/env bash
# The browser frame-time benchmark (tests/web/bench.mjs): builds the web target, then plays at
# full speed and with the CPU slowed 4x and 6x. QF_BENCH_RATES=1,4 picks the slowdowns.
set -euo pipefail
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
cd "$repo"
modules="$(tests/web/setup.sh | tail -1)"
. web/env.sh
prefix="$(web/build-libs.sh | tail -1)"
emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release -DQF_WEB_PREFIX="$prefix" >/dev/null
cmake --build build-web -j"${QF_JOBS:-$(nproc)}" --target quillfen
QF_NODE_MODULES="$modules" node tests/web/bench.mjs build-web/bin
