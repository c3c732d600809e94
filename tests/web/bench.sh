#!/usr/bin/env bash
# The browser frame-time benchmark (tests/web/bench.mjs): builds the web target, then plays at
# full speed and with the CPU slowed 4x and 6x. QF_BENCH_RATES=1,4 picks the slowdowns.
set -euo pipefail
exec "$(dirname "${BASH_SOURCE[0]}")/run.sh" bench.mjs
