#!/usr/bin/env bash
# The browser test: builds the web target (libraries from the cache), serves it and plays island
# stage 1 by touch in headless Debian chromium (or runs the page script named as its argument).
# QF_JOBS caps the build's jobs.
set -euo pipefail
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
cd "$repo"
modules="$(deps/web-test.sh | tail -1)"
. web/env.sh
prefix="$(web/build-libs.sh | tail -1)"
emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release -DQF_WEB_PREFIX="$prefix" >/dev/null
cmake --build build-web -j"${QF_JOBS:-$(nproc)}" --target quillfen
QF_NODE_MODULES="$modules" node "tests/web/${1:-stage1.mjs}" build-web/bin
