#!/usr/bin/env bash
# Builds Debug with ASan+UBSan into build-test/ and runs every test.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
deps/install.sh
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DQF_SANITIZE=ON >/dev/null
# One job more than cores keeps both busy while the other one links; QF_JOBS caps it on a shared
# machine.
jobs="${QF_JOBS:-$(( $(nproc) + 1 ))}"
cmake --build build-test -j"$jobs"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_init_order=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-dummy}" SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
ctest --test-dir build-test --output-on-failure -j"${QF_JOBS:-$(nproc)}" "$@"
